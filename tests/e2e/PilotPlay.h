#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "battle/Done_GameController.h"
#include "common/PilotSession.h"
#include "common/ReturningPlayer.h"
#include <algorithm>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

namespace testing_support {

// The pilot's plays of whole screens and levels, shared by the end-to-end tests that start
// from a brand-new save.
struct PilotPlay {
    static Done_GameController& Game() { return *Done_GameController::Current; }

    static bool InBattle() {
        Done_GameController* c = Done_GameController::Current;
        return c && c->Game_state && c->state_Idle_Win_Lost == 0 && c->player && c->player->activeInHierarchy();
    }

    static std::string Buttons(TestPilot& p) {
        std::ostringstream out;
        for (const auto& name : p.ShownButtons()) {
            const std::string by = p.CoveredBy(name);
            out << name << (by.empty() ? "" : "(" + by + ")") << ' ';
        }
        return out.str();
    }

    // What the pilot sees, for a failure's message.
    static std::string Where(TestPilot& p) {
        Done_GameController& c = Game();
        std::ostringstream out;
        out << "level " << c.mandangchon + 1 << ", wave " << c.soHieuWave << ", lives " << c.mang << ", state "
            << c.state_Idle_Win_Lost << ", running " << c.Game_state << ", t " << platform::Time::unscaledTime()
            << "; buttons: " << Buttons(p);
        return out.str();
    }

    // A save as the campaign's earlier levels leave it: `won` levels won, past the first run's
    // steering and pickup tutorials, today's login day begun.
    static void SeedCampaignSave(int won) {
        platform::Store::SetInt("level_name", won);
        platform::Store::SetInt("Touch", 2);
        platform::Store::SetInt("TutorialStart", 1);
        MarkReturningPlayer();
    }

    // A save as a player deep in the campaign leaves it: past the modes' introductions and
    // the revive offer's tutorial, which a first death brings.
    static void SeedLaterSave(int won) {
        SeedCampaignSave(won);
        MarkModesIntroduced();
        platform::Store::SetInt("TutorialSaveMe", 1);
    }

    // The first fighter upgraded as far as `won` campaign levels let a player upgrade it (each
    // step of power and of level limit opens at a campaign level), with coins and gems such a
    // player has put by for revives.
    static void SeedUpgradedFighter(int won, int gold, int gem) {
        // Fighter 0's steps: power 10..30, opening at level 2 + 2 * (stat - 10); level limit
        // 10..13, opening at level 4 + 3 * (stat - 10).
        int power = 10, limit = 10;
        while (power < 30 && 2 + 2 * power - 20 <= won) ++power;
        while (limit < 13 && 4 + 3 * limit - 30 <= won) ++limit;
        platform::Store::SetInt("power0", power);
        platform::Store::SetInt("limitlv0", limit);
        platform::Store::SetInt("gold", gold);
        platform::Store::SetInt("gem", gem);
    }

    // From the home screen to the campaign map, as the play button leads.
    static bool OpenMap(TestPilot& p) {
        if (!p.TapWhenReady("PlayButton", 10.0)) return false;
        p.world().StepSeconds(1.0);
        // A mode the last level unlocked introduces itself over the map: its ok is taken.
        return p.WaitUntil([&] { return !p.Shown("InfoPanelBoss") && !p.Shown("InfoPanelEndless"); }, 10.0);
    }

    // Drags the level map, a finger's stroke at a time, until the level of that number stands
    // clear of the screen's top and bottom bands (the map's buttons, the banner); false when it
    // never came.
    static bool BringLevelIntoView(TestPilot& p, std::string_view level) {
        // How far the map moves for a finger's pixel, learnt from each stroke (it moves more
        // than the finger does).
        float gain = 1.0f;
        for (int stroke = 0; stroke < 12; ++stroke) {
            platform::GameObject* o = p.Shown(level, "ParentOfLv");
            platform::Camera* camera = platform::Camera::main();
            if (!o || !camera) return false;
            const float before = camera->WorldToScreenPoint(o->transform().position()).y;
            const float h = static_cast<float>(platform::Screen::height());
            const platform::Vector2 centre(static_cast<float>(platform::Screen::width()) / 2.0f, h / 2.0f);
            const float dy = centre.y - before;
            if (std::abs(dy) < h * 0.3f) return true;
            const float move = std::clamp(dy / gain, -h / 3.0f, h / 3.0f);
            TestWorld& w = p.world();
            w.TouchDown(centre);
            w.Step();
            for (int i = 1; i <= 10; ++i) {
                w.TouchMove({centre.x, centre.y + move * static_cast<float>(i) / 10.0f});
                w.Step();
            }
            w.StepSeconds(0.2);  // held still, so the map does not coast on
            w.TouchUp();
            w.StepSeconds(0.5);
            const float moved = camera->WorldToScreenPoint(o->transform().position()).y - before;
            if (std::abs(moved) > 1.0f && moved * move > 0.0f) gain = moved / move;
        }
        return false;
    }

    // Into the battle: the pre-level shop's start when it stands, popups dismissed.
    static bool EnterBattle(TestPilot& p, double seconds = 15.0) {
        return p.WaitUntil(
            [&] {
                if (InBattle()) return true;
                p.Tap("StartMiniShop");
                return InBattle();
            },
            seconds);
    }

    // Flies the running battle to its end: 1 won, 2 lost, 0 still running at `seconds`. The
    // revive offer is refused when the pilot means to lose, and taken (for free ones) never.
    static int FlyToEnd(TestPilot& p, double seconds) {
        double flown = 0.0;
        while (flown < seconds) {
            const bool ended = p.FlyUntil([] { return Game().state_Idle_Win_Lost != 0 || !InBattle(); }, 1.0);
            flown += 1.0;
            if (Game().state_Idle_Win_Lost != 0) return Game().state_Idle_Win_Lost;
            if (ended && !InBattle()) {
                // Between lives, or the revive offer: refuse it so the run ends.
                p.Tap("RefuseButton");
                p.world().Step();
            }
        }
        return Game().state_Idle_Win_Lost;
    }

    // What the revives taken cost.
    struct Spent {
        int gold = 0, gem = 0;
    };

    // Flies the running battle to its end as a player meaning to win: each revive the offer
    // makes is taken with the coins or gems the save holds (the pay button tapped). 1 won,
    // 2 lost, 0 still running at `seconds` or once `until` holds.
    static int FlyToWin(TestPilot& p, double seconds, const std::function<bool()>& until = nullptr,
                        Spent* spent = nullptr) {
        double flown = 0.0;
        platform::Vector3 last;
        while (flown < seconds) {
            const bool ended = p.FlyUntil(
                [&] { return Game().state_Idle_Win_Lost != 0 || !InBattle() || (until && until()); }, 1.0);
            flown += 1.0;
            // A press on the ship under the pause button pauses the fight: play on.
            if (p.Tap("ResumeButton")) p.world().Step();
            // A ship that has not moved for a whole second may no longer follow the finger:
            // the player lifts it and takes hold of the ship again.
            if (InBattle()) {
                const platform::Vector3 at = Game().player->transform().position();
                if ((at - last).magnitude() < 0.001f) p.LiftFinger();
                last = at;
            }
            if (Game().state_Idle_Win_Lost != 0) return Game().state_Idle_Win_Lost;
            if (until && until()) return 0;
            if (ended && !InBattle()) {
                const int gold = platform::Store::GetInt("gold"), gem = platform::Store::GetInt("gem");
                // The first death's revive is free, its pointer standing over the pay button.
                if (!p.Tap("SaveMeTutorial")) p.Tap("PayButton");
                p.world().Step();
                if (spent) {
                    spent->gold += gold - platform::Store::GetInt("gold");
                    spent->gem += gem - platform::Store::GetInt("gem");
                }
            }
        }
        return Game().state_Idle_Win_Lost;
    }
};

}  // namespace testing_support
