#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/TestWorld.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace testing_support {

// Plays the authored game as a player would, through the input queue only: taps on the
// screen positions of buttons found by their objects' names, keys, and one finger dragging
// the ship in battle. It never reaches into the game's state to change it; what it reads
// (where things are) a player reads off the screen. Its own choices draw on the world's one
// random source, so a run with a given seed repeats exactly.
class TestPilot {
public:
    explicit TestPilot(TestWorld& tw) : tw_(&tw) {}

    TestWorld& world() { return *tw_; }
    // Plays on in another world (the game reopened); what it held in battle is let go.
    void Attach(TestWorld& tw);

    // --- Screens ---------------------------------------------------------------------------
    // The shown, interactable button of that object name that a tap at its centre reaches;
    // null when there is none (or something covers it).
    platform::Button* Reachable(std::string_view name);
    // What a tap at the button's centre would hit instead, for messages; empty when reachable.
    std::string CoveredBy(std::string_view name);
    // Every shown button, reachable or not (for messages).
    std::vector<std::string> ShownButtons();
    // Taps the button of that name; false when it is not reachable now.
    bool Tap(std::string_view name);
    // Waits up to `seconds` for the button, dismissing popups and tutorial steps that stand
    // in the way, and taps it; false when it never became reachable.
    bool TapWhenReady(std::string_view name, double seconds = 5.0);
    // Steps until `done`, dismissing what stands in the way; false when the time ran out.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    // A finger down and up at a screen point, a frame each.
    void TapAt(platform::Vector2 screen);
    // A tap on an object of the world (a map button), at its place on screen.
    void TapWorld(const platform::GameObject& object);
    // The shown object of that name, below a shown object named `under` when given.
    platform::GameObject* Shown(std::string_view name, std::string_view under = "");
    // Taps the shown world object of that name below `under` (a map level by its number).
    bool TapWorld(std::string_view name, std::string_view under);
    void PressKey(platform::KeyCode key);
    // One step towards clearing the screen: taps the button a tutorial hand points at, or
    // else the close button of the top-most popup. False when there was nothing to dismiss.
    // Names in `keep` are never closed.
    bool DismissOne();
    // Buttons whose names DismissOne must never tap (the screen the test is working).
    std::vector<std::string> keep;

    // --- Battle ----------------------------------------------------------------------------
    // Flies one frame: keeps one finger on the screen and drags the ship under the enemies,
    // away from the nearest bullets and towards pickups.
    void FlyFrame();
    // Flies until `done` (then lifts the finger) or `seconds` (the finger stays down).
    bool FlyUntil(const std::function<bool()>& done, double seconds);
    void LiftFinger();
    // A player who means to lose: the ship seeks the nearest enemy or bullet instead.
    bool reckless = false;
    // Whether a revive offer is paid, when the gold or gems held cover its price (never a video).
    bool buyRevives = true;
    // Revives paid so far.
    int revivesBought = 0;
    // Pays the revive offer shown now when what the player holds covers it; false otherwise.
    bool BuyRevive();

    // Error lines of the run so far.
    std::string Errors() const;

private:
    platform::Vector2 ScreenOf(const platform::Vector3& world) const;
    platform::Vector3 WorldOf(platform::Vector2 screen) const;
    platform::Vector3 Goal(const platform::Vector3& ship, const std::vector<platform::Vector3>& enemies,
                           const std::vector<platform::Vector3>& targets, const std::vector<platform::Vector3>& pickups);

    // A threat as the pilot sees it: where it is, how fast it moved since last frame and how far
    // it reaches.
    struct Threat {
        platform::Vector3 p, v;
        float r;
        platform::Vector3 a;  // how its course bends
        float doubt;          // how much more clearance it wants per second of guessing
    };
    // A beam drawn on screen (a laser, its warning line, an electric link): a segment from `a`
    // to `b`, each end moving as it did last frame; it kills along its whole length.
    struct Beam {
        platform::Vector3 a, b, va, vb;
    };
    float DangerOf(const platform::Vector3& from, const platform::Vector3& to, float shipReach,
                   const std::vector<Threat>& threats, const std::vector<Beam>& beams, float after = 0.0f) const;

    TestWorld* tw_;
    bool fingerDown_ = false;
    platform::Vector2 finger_;
    platform::Vector3 grab_;  // finger minus ship, in world units, at the press
    platform::Vector3 lastShip_;
    int targetEnemy_ = 0;
    double nextChoice_ = 0.0;
    float jitter_ = 0.0f;
    platform::Vector3 destination_;  // where the finger was last heading
    bool threading_ = false;          // the ship is above the enemies, finding its way down
    // This frame's speeds of the enemy bodies and of the targets, in the order of those lists.
    std::vector<platform::Vector3> enemySpeeds_, targetSpeeds_;
    // Where each threat stood last frame, for its speed.
    std::map<const void*, platform::Vector3> lastSeen_;
    std::map<const void*, platform::Vector3> lastSpeed_;
    // Where each beam's ends stood last frame.
    std::map<const void*, std::pair<platform::Vector3, platform::Vector3>> lastBeam_;
};

}  // namespace testing_support
