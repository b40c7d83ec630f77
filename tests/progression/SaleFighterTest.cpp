#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "OfferFixture.h"
#include "platform/store/DateTime.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"

using namespace platform;

namespace {

// The fighter on sale, -1 when none runs.
int OnSale() { return FormSaleFighter::OnSale(); }

struct SaleFixture : OfferFixture {
    using OfferFixture::OfferFixture;
    bool PanelShown() const { return holder().SaleFighterPanel->activeSelf(); }
    void CloseAndAsk() {
        sale().Close();
        holder().SaleFighter();
    }
};

}  // namespace

TEST(FighterSale, NeedsTheSwitchTheLevelAndAFighterWhoseGateIsMet) {
    struct Case {
        const char* what;
        bool on;
        int level;
        int ownedUpTo;  // fighters 0..ownedUpTo owned
        int sale;
    };
    // The first three fighters are owned from the first run; the next ones open at levels 6 and 12.
    const Case cases[] = {
        {"switched off", false, 8, 2, -1},
        {"at the scene's level", true, 4, 2, -1},
        {"the next fighter's gate not met", true, 5, 2, -1},
        {"the first fighter not owned", true, 8, 2, 3},
        {"owned fighters are passed over", true, 12, 3, 4},
        {"no fighter left whose gate is met", true, 8, 3, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SaleFixture f(k.level);
        ASSERT_TRUE(f.holder().SaleFighterOn) << "the scene switches it on";
        ASSERT_EQ(f.holder().LevelSaleFighter, 4);
        f.holder().SaleFighterOn = k.on;
        for (int i = 0; i < 7; ++i) Store::SetInt("damua" + std::to_string(i), i <= k.ownedUpTo ? 1 : 0);
        f.holder().SaleFighter();
        EXPECT_EQ(OnSale(), k.sale);
        EXPECT_EQ(f.PanelShown(), k.sale >= 0);
        EXPECT_EQ(Store::HasKey("SaleFighterDay"), k.sale >= 0);
    }
}

TEST(FighterSale, OpensOncePerLaterDayShowsItsTimeAndEndsWhenTheWindowCloses) {
    SaleFixture f(8);
    f.holder().SaleFighter();
    ASSERT_EQ(OnSale(), 3);
    ASSERT_TRUE(f.PanelShown()) << "the day's first showing";
    f.w.Step();
    EXPECT_EQ(f.sale().nameFighter->text(), f.hangar().nameFighter[3]);
    EXPECT_EQ(f.sale().timeLeft->text(), f.sale().Timeleft + " 24:00:00");
    f.Advance(std::chrono::seconds(3600 + 61));
    f.w.Step();
    EXPECT_EQ(f.sale().timeLeft->text(), f.sale().Timeleft + " 22:58:59");

    // Later the same day the sale runs on but the panel does not come up again.
    f.CloseAndAsk();
    EXPECT_FALSE(f.PanelShown());
    EXPECT_EQ(OnSale(), 3);

    // The window closes: the start-up refresh ends the sale.
    f.Advance(std::chrono::hours(23));
    f.holder().CapNhat();
    EXPECT_EQ(OnSale(), -1);
    EXPECT_FALSE(Store::HasKey("SaleFighterEnd"));

    // The next calendar day opens a new window.
    f.Advance(std::chrono::hours(12));
    f.holder().SaleFighter();
    EXPECT_EQ(OnSale(), 3);
    EXPECT_TRUE(f.PanelShown());
    EXPECT_EQ(Store::GetString("SaleFighterDay"), watchtoEarnCoins::RewardNow().ToDateText());

    // A panel left open closes itself at the end of the window.
    f.Advance(std::chrono::hours(24));
    f.w.Step();
    EXPECT_FALSE(f.PanelShown());
    EXPECT_EQ(OnSale(), -1);
}

TEST(FighterSale, AClockSetBackOpensNoSaleAndABoughtFighterEndsIt) {
    SaleFixture f(8);
    Store::SetString("SaleFighterDay", watchtoEarnCoins::RewardNow().AddDays(2).ToDateText());
    f.holder().SaleFighter();
    EXPECT_EQ(OnSale(), -1) << "the last sale day lies ahead of the clock";
    EXPECT_FALSE(f.PanelShown());

    // A stored day that does not read counts as a new day, with a line.
    Store::SetString("SaleFighterDay", "someday");
    f.holder().SaleFighter();
    EXPECT_EQ(OnSale(), 3);
    EXPECT_TRUE(f.w.LogContains("\"SaleFighterDay\" holds \"someday\""));

    Store::SetInt("damua3", 1);
    f.holder().CapNhat();
    EXPECT_EQ(OnSale(), -1) << "the fighter is owned now";
    EXPECT_FALSE(f.PanelShown());

    // A damaged sale record ends the sale with a line, and nothing crashes.
    FormSaleFighter::StartSale(3, watchtoEarnCoins::RewardNow().AddHours(2));
    Store::SetString("SaleFighterEnd", "never");
    f.holder().CapNhat();
    EXPECT_EQ(OnSale(), -1);
    EXPECT_TRUE(f.w.LogContains("\"SaleFighterEnd\" holds \"never\""));
}

TEST(FighterSale, ThePanelLeadsToTheHangarOnTheFighterAndToATestFlightThatBringsItBack) {
    SaleFixture f(8);
    f.holder().SaleFighter();
    ASSERT_EQ(OnSale(), 3);
    f.hangar().showing_player = 0;
    f.sale().GoHangar();
    EXPECT_FALSE(f.PanelShown());
    EXPECT_TRUE(f.hangar().gameObject().activeSelf());
    EXPECT_EQ(f.hangar().showing_player, 3);
    f.hangar().Close();

    f.sale().Open();
    f.hangar().showing_player = 1;
    f.sale().TryNow();
    EXPECT_FALSE(f.PanelShown());
    EXPECT_EQ(f.hangar().showing_player, 3) << "the flight takes the hangar's fighter";
    EXPECT_TRUE(ControlSkin::OpenPanelSaleFighter);
    // The way home shows the panel again.
    f.c->HomeBtn();
    EXPECT_FALSE(ControlSkin::OpenPanelSaleFighter);
    EXPECT_TRUE(f.PanelShown());
}
