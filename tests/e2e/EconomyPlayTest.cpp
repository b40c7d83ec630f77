#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PilotPlay.h"
#include "platform/sdk/AdPanel.h"
#include "platform/ui/Text.h"
#include "progression/FormFighter.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::TestPilot;

namespace {

// A player's device with ten campaign levels behind it and what they earned: the save is
// seeded as the campaign leaves it, with coins and gems enough for what the steps buy.
struct Economy {
    PilotSession s;
    TestPilot& p;
    explicit Economy(bool giftTaken = true, const std::function<void()>& more = {}) : p(s.pilot()) {
        PilotPlay::SeedLaterSave(10);
        Store::SetInt("gold", 20000);
        Store::SetInt("gem", 200);
        Store::SetInt("TutorialUpgrade", 1);
        Store::SetInt("daxoay", 1);  // the fighter ring made its first spin in an earlier run
        if (giftTaken) Store::SetInt("received_daily_gift", 1);
        if (more) more();
        s.Launch();
    }

    // The coin bar shows what the store holds.
    void ExpectBalancesShown(const char* when) {
        FormTilleCoinAndGem& bar = *PilotPlay::Game().formCoinGem;
        EXPECT_EQ(bar.coin->text(), std::to_string(Store::GetInt("gold"))) << when;
        EXPECT_EQ(bar.gem->text(), std::to_string(Store::GetInt("gem"))) << when;
    }

    // Reopens the game on its save: the balances stored, and shown on the home screen.
    void RestartAndCheck(int gold, int gem) {
        ExpectBalancesShown("before the restart");
        s.Restart();
        EXPECT_EQ(Store::GetInt("gold"), gold);
        EXPECT_EQ(Store::GetInt("gem"), gem);
        ASSERT_TRUE(p.WaitUntil([&] { return p.Reachable("PlayButton") != nullptr; }, 10.0)) << PilotPlay::Where(p);
        ExpectBalancesShown("after the restart");
        EXPECT_EQ(s.Errors(), "");
    }
};

}  // namespace

// A fighter bought in the hangar and upgraded a step, both paid in coins.
TEST(EconomyPlay, BuysAFighterAndUpgradesIt) {
    Economy e;
    TestPilot& p = e.p;
    ASSERT_TRUE(p.TapWhenReady("HangarButton", 10.0)) << PilotPlay::Where(p);
    e.s.tw().StepSeconds(0.5);
    FormFighter& hangar = *PilotPlay::Game().UIcontrol->formFighter;
    p.keep = {"Next", "Previous"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(p.TapWhenReady("Next", 5.0)) << PilotPlay::Where(p);
        e.s.tw().StepSeconds(0.3);
    }
    ASSERT_EQ(hangar.showing_player, 3);
    const int price = hangar.strength_player[3].priceGold;
    const int step = hangar.PowerPrice(3, 0);
    ASSERT_TRUE(p.TapWhenReady("BuyFighter", 5.0)) << PilotPlay::Where(p);
    e.s.tw().StepSeconds(0.5);
    EXPECT_EQ(Store::GetInt("damua3"), 1);
    EXPECT_EQ(Store::GetInt("gold"), 20000 - price);
    ASSERT_TRUE(p.TapWhenReady("upgrade_pow", 5.0)) << PilotPlay::Where(p);
    e.s.tw().StepSeconds(0.5);
    EXPECT_EQ(Store::GetInt("power3"), 11);
    EXPECT_EQ(Store::GetInt("gold"), 20000 - price - step);
    e.ExpectBalancesShown("in the hangar");
    p.keep.clear();
    ASSERT_TRUE(p.TapWhenReady("CloseHangar", 5.0)) << PilotPlay::Where(p);

    e.RestartAndCheck(20000 - price - step, 200);
    EXPECT_EQ(Store::GetInt("damua3"), 1);
    EXPECT_EQ(Store::GetInt("power3"), 11);
}

// A lucky box opened for gems from the home screen's box button.
TEST(EconomyPlay, OpensALuckyBox) {
    Economy e;
    TestPilot& p = e.p;
    ASSERT_TRUE(p.TapWhenReady("LuckyBoxButton", 10.0)) << PilotPlay::Where(p);
    e.s.tw().StepSeconds(0.5);
    const int gem = Store::GetInt("gem");
    ASSERT_TRUE(p.TapWhenReady("Gem", 5.0)) << PilotPlay::Where(p);
    e.s.tw().StepSeconds(0.5);
    EXPECT_LT(Store::GetInt("gem"), gem) << "the box is paid in gems";
    // Its prizes shown, the pilot closes what stands over the home screen.
    ASSERT_TRUE(p.WaitUntil([&] { return p.Reachable("PlayButton") != nullptr || p.Tap("CloseLuckyBox"); }, 30.0))
        << PilotPlay::Where(p);
    e.s.tw().StepSeconds(1.0);
    e.RestartAndCheck(Store::GetInt("gold"), Store::GetInt("gem"));
}

// The wheel's free spin, from the shop's wheel page: its prize lands and stays.
TEST(EconomyPlay, SpinsTheWheel) {
    Economy e;
    TestPilot& p = e.p;
    ASSERT_TRUE(p.TapWhenReady("ShopButton", 10.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("Tab2", 5.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("OpenWheel", 5.0)) << PilotPlay::Where(p);
    const int gold = Store::GetInt("gold"), gem = Store::GetInt("gem");
    ASSERT_TRUE(p.TapWhenReady("LuckyWheelFreeBtn", 5.0)) << PilotPlay::Where(p);
    // The wheel turns and stops; its prize popup is taken.
    e.s.tw().StepSeconds(10.0);
    p.WaitUntil([&] { return false; }, 3.0);
    EXPECT_TRUE(Store::GetInt("gold") != gold || Store::GetInt("gem") != gem || Store::GetInt("CountNormalBox") > 0 ||
                Store::GetInt("CountEpicBox") > 0)
        << "the spin paid nothing: " << PilotPlay::Where(p);
    e.RestartAndCheck(Store::GetInt("gold"), Store::GetInt("gem"));
}

// Today's gift of the calendar, claimed from the popup a new day brings.
TEST(EconomyPlay, ClaimsTheDailyGift) {
    Economy e(false);
    TestPilot& p = e.p;
    p.keep = {"closeDailyGift", "claimDailyGift", "TakeOnce", "TakeX2"};
    const int gold = Store::GetInt("gold"), gem = Store::GetInt("gem");
    ASSERT_TRUE(p.WaitUntil(
        [&] {
            if (p.Reachable("claimDailyGift")) return true;
            p.Tap("CalendarButton");
            return false;
        },
        10.0))
        << PilotPlay::Where(p);
    ASSERT_TRUE(p.Tap("claimDailyGift"));
    // The first day pays at once; later days ask first whether to double it.
    ASSERT_TRUE(p.WaitUntil([&] { return Store::GetInt("received_daily_gift") == 1 || p.Tap("TakeOnce"); }, 5.0))
        << PilotPlay::Where(p);
    e.s.tw().StepSeconds(2.0);
    EXPECT_EQ(Store::GetInt("received_daily_gift"), 1);
    EXPECT_TRUE(Store::GetInt("gold") > gold || Store::GetInt("gem") > gem || Store::GetInt("CountNormalBox") > 0)
        << "the gift paid nothing";
    p.keep.clear();
    p.WaitUntil([&] { return p.Reachable("PlayButton") != nullptr; }, 5.0);
    e.RestartAndCheck(Store::GetInt("gold"), Store::GetInt("gem"));
    EXPECT_EQ(Store::GetInt("received_daily_gift"), 1);
    EXPECT_EQ(p.Reachable("claimDailyGift"), nullptr) << "today's gift is offered again";
}

// A rewarded video of the shop's coin page, watched on the stand-in to its end and closed
// by the player; its coins are paid.
TEST(EconomyPlay, WatchesARewardedVideo) {
    Economy e;
    TestPilot& p = e.p;
    ASSERT_TRUE(p.TapWhenReady("ShopButton", 10.0)) << PilotPlay::Where(p);
    const int gold = Store::GetInt("gold");
    // The video loads a moment after the launch (a tap before that shows nothing, as on a
    // phone); the player looks round the open shop meanwhile.
    p.keep = {"CloseShop"};
    e.s.tw().StepSeconds(10.0);
    ASSERT_TRUE(p.TapWhenReady("FreeBtnShop", 20.0)) << PilotPlay::Where(p);
    p.keep.clear();
    // The stand-in's panel counts down; then its close button is tapped.
    e.s.tw().StepSeconds(8.0);
    const Rect close = AdPanel::CloseButton();
    p.TapAt({close.x + close.width / 2, close.y + close.height / 2});
    e.s.tw().StepSeconds(1.0);
    EXPECT_EQ(Store::GetInt("gold"), gold + 200) << PilotPlay::Where(p);
    EXPECT_EQ(Store::GetInt("Q112"), 1);
    ASSERT_TRUE(p.TapWhenReady("CloseShop", 5.0)) << PilotPlay::Where(p);
    e.RestartAndCheck(Store::GetInt("gold"), Store::GetInt("gem"));
}

// The achievement for campaign levels won, claimed from the quests screen: its first stage
// (five levels) pays five gems, once.
TEST(EconomyPlay, ClaimsAQuest) {
    Economy e(true, [] { Store::SetInt("Q1", 10); });  // the campaign counts its won levels here
    TestPilot& p = e.p;
    ASSERT_TRUE(p.TapWhenReady("QuestsButton", 10.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("TabAchievements", 5.0)) << PilotPlay::Where(p);
    const int gem = Store::GetInt("gem");
    ASSERT_TRUE(p.TapWhenReady("Claim", 5.0)) << PilotPlay::Where(p);
    e.s.tw().StepSeconds(1.0);
    EXPECT_EQ(Store::GetInt("gem"), gem + 5);
    ASSERT_TRUE(p.TapWhenReady("CloseQuests", 5.0)) << PilotPlay::Where(p);
    e.RestartAndCheck(Store::GetInt("gold"), gem + 5);
}
