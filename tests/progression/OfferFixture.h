/*
 * Builds the battle scene on a settable clock and plays out defeats and victories for the offer
 * tests. Defeat and Victory each raise a stored counter, run the matching check, step one frame
 * and return the index of the popup that came up, or -1. Tests move time between them with
 * Advance.
 */
#pragma once

#include <chrono>

#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/store/Store.h"
#include "progression/CheckOffer.h"
#include "progression/FormFighter.h"
#include "progression/FormSaleFighter.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/BattleScene.h"
#include "screens/UIcontroler.h"

// The authored scene past its first frame, on a reward clock the test moves.
struct OfferFixture {
    testing_support::TestWorld w;
    // 2026-03-10 12:00 UTC.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1773144000);
    Done_GameController* c = nullptr;

    explicit OfferFixture(int level = 6) {
        // The lambda reads now through this, so Advance takes effect without setting the clock
        // again, and the fixture must stay at one address while its world lives. Clock and level
        // go in before Build so that the first frame already runs on them.
        w->Module<platform::CheatResistantClock>().SetDeviceClock([this] { return now; });
        platform::Store::SetInt("level_name", level);
        c = &scene::BattleScene::Build(w.world());
        w.Step();
    }
    CheckOffer& offers() const { return *c->checkOffer; }
    watchtoEarnCoins& holder() const { return *c->watchToEarnCoin; }
    FormSaleFighter& sale() const { return *holder().SaleFighterPanel->GetComponent<FormSaleFighter>(); }
    FormFighter& hangar() const { return *c->UIcontrol->formFighter; }
    void Advance(std::chrono::seconds s) { now += s; }

    // The offer popup on show, or -1.
    int ShownOffer() const {
        // The lowest active index wins, so two popups on show at once would be reported as one.
        for (size_t i = 0; i < offers().offers.size(); ++i)
            if (offers().offers[i].popup->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    int ShownDonate() const {
        for (size_t i = 0; i < offers().donates.size(); ++i)
            if (offers().donates[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // A defeat as the battle runs it: the check, and "countDie" counted in the same frame.
    int Defeat() {
        // The check is called while countDie still lacks this defeat, and the count is complete by
        // the time the frame is stepped.
        offers().TrungGian1();
        platform::Store::SetInt("countDie", platform::Store::GetInt("countDie") + 1);
        EXPECT_EQ(ShownOffer(), -1) << "not in the defeat's own frame";
        w.Step();
        const int shown = ShownOffer();
        // Dismissed so that the next Defeat starts with no offer on show; otherwise its -1
        // expectation would fail.
        if (shown >= 0) offers().Dismiss(*offers().offers[static_cast<size_t>(shown)].popup);
        return shown;
    }
    // A victory counted for the donations, then the check.
    int Victory(bool close = true) {
        // The counter rises before the check here, the opposite order to Defeat.
        platform::Store::SetInt("CountVictoryDonate", platform::Store::GetInt("CountVictoryDonate") + 1);
        offers().CallDonate();
        EXPECT_EQ(ShownDonate(), -1) << "not in the victory's own frame";
        w.Step();
        const int shown = ShownDonate();
        // With close false the popup stays up for the test to inspect, and it must be dismissed
        // before another Victory.
        if (shown >= 0 && close) offers().Dismiss(*offers().donates[static_cast<size_t>(shown)]);
        return shown;
    }
};

