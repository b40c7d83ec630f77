/*
 * Feeds hand-made SDL events to EventMapper and checks what reaches the world. Touches and keys
 * show up in Input after the next Step, while pause and quit can be read from the world straight
 * after Apply. The helpers Mouse, Window and Key build events with just the fields these tests
 * need and leave the rest zero.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/window/EventMapper.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position goes into the member that belongs to the type: motion
    // for a move, button for a press or release.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Keeps each call in order, so a repeated pause would show up as an extra entry.
struct PauseSpy : Behaviour<PauseSpy> {
    std::vector<bool> seen;
    void OnAppPause(bool paused) override { seen.push_back(paused); }
};

}  // namespace

TEST(EventMapper, TheMouseIsFingerZeroThroughPressMoveAndRelease) {
    TestWorld w;
    EventMapper m;
    // A 540 x 960 window shows the 1080 x 1920 screen at half size.
    m.SetWindowSize(540, 960, 1080, 1920);
    // Window y counts down from the top: 860 is 100 above the bottom edge, and doubling gives 200.
    m.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 270, 960 - 100), w.world());
    w.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 200));  // logical pixels, bottom-left origin

    m.Apply(Mouse(SDL_MOUSEMOTION, 300, 700), w.world());
    w.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // x is 300 x 2 = 600, and y is (960 - 700) x 2 = 520.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(600, 520));

    m.Apply(Mouse(SDL_MOUSEBUTTONUP, 300, 700), w.world());
    w.Step();
    // The ended touch is still listed for this one frame and is gone after the next Step.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    w.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // Without a button the mouse only points; other buttons are not fingers.
    m.Apply(Mouse(SDL_MOUSEMOTION, 54, 96), w.world());
    m.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 54, 96, SDL_BUTTON_RIGHT), w.world());
    w.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // The pointer still follows the motion: 54 x 2 = 108 and (960 - 96) x 2 = 1728.
    EXPECT_EQ(Input::mousePosition(), Vector2(108, 1728));
}

TEST(EventMapper, LetterboxBarsAreOutsideTheScreen) {
    // A square window: the portrait screen sits in the middle with bars left and right.
    Letterbox b = Letterbox::Fit(1000, 1000, 1080, 1920);
    EXPECT_FLOAT_EQ(b.height, 1000);
    // The height sets the scale: 1080 x 1000 / 1920 = 562.5. The remaining 437.5 is split into two
    // bars of 218.75.
    EXPECT_FLOAT_EQ(b.width, 562.5f);
    EXPECT_FLOAT_EQ(b.x, 218.75f);
    EXPECT_EQ(b.ToLogical(500, 500), Vector2(540, 960));
    EXPECT_EQ(b.ToLogical(0, 0), Vector2(0, 1920));       // clamped from the bar
    EXPECT_EQ(b.ToLogical(1000, 1000), Vector2(1080, 0));
}

TEST(EventMapper, FocusPausesClosingQuitsAndKeysMap) {
    TestWorld w;
    auto& spy = w.Create("spy").AddComponent<PauseSpy>();
    EventMapper m;
    m.SetWindowSize(540, 960, 1080, 1920);
    // A finger is down when the focus goes, and its release event does not come; the mapper has to
    // end the touch itself.
    m.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), w.world());
    w.Step();
    m.Apply(Window(SDL_WINDOWEVENT_FOCUS_LOST), w.world());
    // Leaving raises two window events and coming back raises two more, yet the spy must hear one
    // pause and one resume.
    m.Apply(Window(SDL_WINDOWEVENT_MINIMIZED), w.world());
    EXPECT_TRUE(w->paused());
    w.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // no finger left stuck down
    m.Apply(Window(SDL_WINDOWEVENT_FOCUS_GAINED), w.world());
    m.Apply(Window(SDL_WINDOWEVENT_RESTORED), w.world());
    EXPECT_EQ(spy.seen, (std::vector<bool>{true, false}));

    // The back key of Android devices is mapped to Escape.
    m.Apply(Key(SDL_KEYDOWN, SDLK_AC_BACK), w.world());
    m.Apply(Key(SDL_KEYDOWN, SDLK_w), w.world());
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    m.Apply(Key(SDL_KEYDOWN, SDLK_w, true), w.world());
    w.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));  // a held key's repeats are not presses
    EXPECT_EQ(EventMapper::MapKey(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(EventMapper::MapKey(SDLK_7), KeyCode::Alpha7);
    EXPECT_FALSE(EventMapper::MapKey(SDLK_CAPSLOCK));

    EXPECT_FALSE(w->quitRequested());
    // Closing the window sets a request on the world, which is still there to be asked.
    m.Apply(Window(SDL_WINDOWEVENT_CLOSE), w.world());
    EXPECT_TRUE(w->quitRequested());
}
