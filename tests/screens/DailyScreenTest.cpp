/*
 * Follows the daily challenge from its stage screen to the win and defeat screens. The saved run
 * count picks the stage (free, x2, x4, then nothing left to play), and campaign progress picks the
 * entry in that stage's reward lists. ShowGift turns typeResult into the coin, gem and card
 * amounts on the daily form; the result forms show the reward, and the win form pays it into the
 * store. Tests that skip the stage screen therefore set typeResult, call ShowGift and open the
 * result form, in that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "foundation/LocalizationManager.h"
#include "platform/ui/Text.h"
#include "screens/FormAllButon.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormMenuHome.h"
#include "screens/FormNotification.h"
#include "screens/FormVictoryDaillyChallenger.h"

using namespace platform;
using testing_support::ScreensFixture;

namespace {

using TR = FormDailyChalenger::TypeResult;

// Goes through LocalizationManager::instance, so call it while a fixture is alive.
std::string L(const char* key) { return LocalizationManager::instance->GetLocalizedValue(key); }

struct DailyFixture : ScreensFixture {
    FormDailyChalenger& daily = *c->formDailyChalenger;
    DailyFixture(int levels, int runs) {
        // The unlock level is fixed at 5, so a progress of 4 is refused and 12 gets in. The values
        // are stored before the home form opens, so that it sees them.
        Store::SetInt("LvShowDailyChallenger", 5);
        Store::SetInt("level_name", levels);
        Store::SetInt("CountTimePlayDailyChallenger", runs);
        c->formMenuHome->Open();
    }
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    int Descriptions() const {
        // -1 means none is shown, 0 to 3 is the single one shown, and 99 means more than one, so a
        // stale description left on cannot pass as the right answer.
        int shown = -1;
        for (int s = 0; s < 4; ++s)
            if (daily.description[s]->gameObject().activeSelf()) shown = shown == -1 ? s : 99;
        return shown;
    }
};

}  // namespace

TEST(DailyScreen, TheStageOfTheDayShowsItsDescriptionStartAndRewards) {
    {
        DailyFixture f(4, 0);
        f.daily.Open();
        EXPECT_FALSE(f.daily.gameObject().activeSelf());
        EXPECT_TRUE(f.c->formMenuHome->gameObject().activeSelf());
        EXPECT_TRUE(f.c->formNotification->gameObject().activeSelf());
        EXPECT_EQ(f.c->formNotification->txtNotification->text(), L("LockModeRaidBoss"));
    }
    struct Case {
        int runs;
        int description;
        TR kind;
    };
    // The run count doubles as the stage index. After three runs nothing is left to play, so the
    // kind in the last case is a filler that the continue below skips.
    for (const Case& k : {Case{0, 0, TR::free}, Case{1, 1, TR::x2}, Case{2, 2, TR::x4}, Case{3, 3, TR::free}}) {
        DailyFixture f(12, k.runs);
        f.daily.Open();
        EXPECT_TRUE(f.daily.gameObject().activeSelf());
        EXPECT_FALSE(f.c->formMenuHome->gameObject().activeSelf());
        EXPECT_EQ(f.Descriptions(), k.description);
        EXPECT_EQ(f.Shown(f.daily.playVsBoss), k.runs < 3) << k.runs;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(f.Shown(f.daily.buttonsPlay[s]), s == k.runs) << k.runs;
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(f.Shown(f.daily.SymBolX2[m]), k.runs == 1);
            EXPECT_EQ(f.Shown(f.daily.SymbolX4[m]), k.runs == 2);
        }
        if (k.runs == 3) continue;
        EXPECT_EQ(f.daily.typeResult, k.kind);
        const auto& coins = k.kind == TR::free ? f.daily.cointFree : k.kind == TR::x2 ? f.daily.cointX2 : f.daily.cointX4;
        const auto& cards = k.kind == TR::free ? f.daily.cardFree : k.kind == TR::x2 ? f.daily.cardX2 : f.daily.cardX4;
        // Progress is the index: a "level_name" of 12 reads entry 12 of the lists for the current
        // stage.
        EXPECT_EQ(f.daily.coin, coins[12]);
        EXPECT_EQ(f.daily.card, cards[12]);
        EXPECT_EQ(f.daily.txtCoin->text(), std::to_string(coins[12]));
    }
    // Every reward list holds one entry per campaign progress 0 to 60.
    DailyFixture f(0, 0);
    for (const auto* list : {&f.daily.cointFree, &f.daily.cointX2, &f.daily.cointX4, &f.daily.gemFree, &f.daily.gemX2,
                             &f.daily.gemX4, &f.daily.cardFree, &f.daily.cardX2, &f.daily.cardX4})
        EXPECT_EQ(list->size(), 61u);
}

TEST(DailyScreen, ADamagedRunCountOrProgressIsLoggedAndClamped) {
    {
        // Seven runs are taken as 3 and, in the next block, -2 as 0: the two ends of the
        // description range.
        DailyFixture f(12, 7);
        f.daily.Open();
        EXPECT_EQ(f.Descriptions(), 3);
        EXPECT_TRUE(f.w.LogContains("\"CountTimePlayDailyChallenger\" 7"));
    }
    {
        DailyFixture f(12, -2);
        f.daily.Open();
        EXPECT_EQ(f.Descriptions(), 0);
    }
    DailyFixture f(95, 1);
    f.daily.Open();
    // One run done selects the x2 lists. 95 lies past their last index, 60, so the last entry is
    // used and the log names both the key and the list.
    EXPECT_EQ(f.daily.coin, f.daily.cointX2.back());
    EXPECT_TRUE(f.w.LogContains("\"level_name\" 95 is outside the reward list cointX2"));
}

TEST(DailyScreen, CardRollsGiveTheirCards) {
    // The pairs 19/20, 57/58, 84/85 and 93/94 sit on either side of a border, so a border moved by
    // one fails. The last card, for example, takes the six rolls 94 to 99.
    for (auto [roll, card] : {std::pair{0, 0}, std::pair{19, 0}, std::pair{20, 1}, std::pair{57, 2}, std::pair{58, 3},
                              std::pair{72, 3}, std::pair{84, 4}, std::pair{85, 5}, std::pair{93, 5}, std::pair{94, 6},
                              std::pair{99, 6}})
        EXPECT_EQ(FormVictoryDaillyChallenger::CardOfRoll(roll), card) << roll;
}

TEST(DailyScreen, AWonRunPaysAndOffersTheNextStage) {
    for (TR kind : {TR::free, TR::x2, TR::x4}) {
        DailyFixture f(12, 0);
        // The stage is set by hand without opening the daily form, and it must come first because
        // ShowGift works from it.
        f.daily.typeResult = kind;
        f.daily.ShowGift();
        FormVictoryDaillyChallenger& win = *f.c->formVictoryChallenger;
        win.Open();
        EXPECT_EQ(Store::GetInt("gold"), f.daily.coin);
        EXPECT_EQ(Store::GetInt("gem"), f.daily.gem);
        // Which card was given is read back from idCard instead of being fixed here: if it is 3,
        // the amount must be stored under "CountCardTranform3".
        EXPECT_EQ(Store::GetInt(win.nameCard), f.daily.card);
        EXPECT_EQ(win.nameCard, "CountCardTranform" + std::to_string(win.idCard));
        EXPECT_EQ(win.txtCoin->text(), std::to_string(f.daily.coin));
        // The texts speak of the stage that comes next: a free win offers x2, an x2 win offers x4,
        // and an x4 win ends the day.
        const char* dix = kind == TR::free ? "Playagain2" : kind == TR::x2 ? "Playagain4" : "ComeBacktomorrow";
        EXPECT_EQ(win.dix->text(), L(dix));
        EXPECT_EQ(win.dix2->text(), kind == TR::free ? L("ThisTimeYouWillGetX2") : kind == TR::x2 ? L("ThisTimeYouWillGetX4") : "");
        EXPECT_FALSE(win.AllVic->activeSelf());
        f.w.StepSeconds(9.0);
        // At 9.0 s AllVic is up but the x2 button is not; it needs a further 0.1 s, so the two
        // appear in separate steps.
        EXPECT_FALSE(f.Shown(win.btnx2));
        EXPECT_TRUE(win.AllVic->activeSelf());
        f.w.StepSeconds(0.1);
        EXPECT_EQ(f.Shown(win.btnx2), kind == TR::free);
        EXPECT_EQ(f.Shown(win.btnX4), kind == TR::x2);
        EXPECT_TRUE(win.imgCard->gameObject().activeSelf());
        EXPECT_EQ(win.imgCard->sprite, win.sprCardTransform[win.idCard]);
        EXPECT_FALSE(win.animationCard->gameObject().activeSelf());
        EXPECT_TRUE(f.Shown(f.c->formAllButon->HomeBtn));
    }
}

TEST(DailyScreen, ALostRunPaysNothingAndShowsTheNextStagesBadges) {
    for (TR kind : {TR::free, TR::x2, TR::x4}) {
        DailyFixture f(12, 0);
        f.daily.typeResult = kind;
        f.daily.ShowGift();
        FormDefeatDailyChallenger& defeat = *f.c->formDefeatDailyChallenger;
        defeat.Open();
        // The reward is worked out and its coins are shown, but the stored gold stays at 0.
        EXPECT_EQ(Store::GetInt("gold"), 0);
        EXPECT_EQ(defeat.txtCoin->text(), std::to_string(f.daily.coin));
        EXPECT_EQ(defeat.txtYourReward->fontStyle(), FontStyle::Italic);
        for (auto& badge : defeat.allX2) {
            EXPECT_EQ(badge->gameObject().activeSelf(), kind != TR::x4);
            // The sprite matters only where a badge shows. After x4 there is no further stage, so
            // the badges and their dark backing are off and the text is centred instead of
            // left-aligned.
            if (kind != TR::x4) {
                EXPECT_EQ(badge->sprite, kind == TR::free ? defeat.X2 : defeat.X4);
            }
        }
        EXPECT_EQ(defeat.dix->alignment(), kind == TR::x4 ? TextAlign::MiddleCenter : TextAlign::MiddleLeft);
        EXPECT_EQ(defeat.bgrDark->activeSelf(), kind != TR::x4);
        f.w.StepSeconds(0.7);
        EXPECT_TRUE(defeat.AllVic->activeSelf());
        EXPECT_EQ(f.Shown(defeat.btnx2), kind == TR::free);
        EXPECT_EQ(f.Shown(defeat.btnX4), kind == TR::x2);
    }
}
