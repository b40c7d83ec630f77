#pragma once

#include <sstream>
#include <string>

#include "battle/Done_GameController.h"
#include "common/PilotSession.h"
#include "platform/core/Time.h"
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
};

}  // namespace testing_support
