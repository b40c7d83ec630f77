/*
 * Calls Khoidong and hoisinh on a live controller and steps simulated time through what follows:
 * the entrance, the arming that restores fire and raises the shield, and the shield's end. A start
 * or respawn takes a life and, depending on the mode, some bullet level, so tests that need spare
 * lives set mang first. Time checks sit just before and just after the expected moment, so that
 * frame rounding does not decide them. Shop items, VIP level and developer values are set before
 * the start that uses them.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "battle/DeveloperSwitch.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_DestroyByContact1.h"
#include "devtools/FormHackDailyChallenger.h"
#include "leveldata/ImportXML.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/InputField.h"
#include "progression/ControlSkin.h"
#include "screens/FormInGame.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormSaveMe.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/SystemEffectVip.h"
#include "screens/TutorialUpgrade.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

struct StartFixture : BattleFixture {
    StartFixture() {
        // Limits are stored per fighter under limitlv0, limitlv1 and so on. At 10 they lie above
        // the low levels that the entrance and respawn tests expect, so the limit does not shape
        // those results.
        for (int f = 0; f < Done_GameController::kFighters; ++f)
            Store::SetInt("limitlv" + std::to_string(f), 10);
        Store::SetInt("level_name", 3);
        // As the main menu leaves the controller at start-up: 2 lives, bullet level 1.
        c->Default_State();
    }
    // Mode and bullet level are in place before Khoidong runs. mang is left alone: the fixture's 2
    // lives become 1 after a start, and a test that respawns afterwards raises it beforehand.
    void Start(TypePlay mode, int dan) {
        c->typePlay = mode;
        c->dan = dan;
        c->Khoidong();
    }
    bool Shielded() const { return c->doneDestroyByContactPlayer->battu->activeSelf(); }
    // Reads the skeleton's own switch, not loaibaybay. The two can differ: during the first
    // entrance fighter 5 may be shown while loaibaybay is still 0.
    bool FighterShown(int f) const {
        return c->allTransformer.skeletonTransformers[f]->gameObject().activeSelf();
    }
    Vector3 Ship() const { return c->player->transform().position(); }
};

}  // namespace

TEST(LevelStart, CampaignStartSwitchesScreensCostsALifeAndArmsAfterSixSeconds) {
    StartFixture f;
    // Both screens are opened and isDie is raised beforehand, so that their later change proves
    // the start and the arming did the work, not the starting values.
    f.c->formCoinGem->gameObject().SetActive(true);
    f.c->Campaign->SetActive(true);
    Done_DestroyByContact::isDie = true;
    f.Start(TypePlay::campaign, 1);

    EXPECT_FALSE(f.c->formCoinGem->gameObject().activeSelf());
    EXPECT_FALSE(f.c->Campaign->activeSelf());
    EXPECT_TRUE(f.c->formInGame->gameObject().activeSelf());
    EXPECT_EQ(f.c->mang, 1) << "the first ship costs a life too";
    EXPECT_EQ(f.c->formParameterCampaign->txtLife->text(), "1");
    EXPECT_TRUE(f.c->Game_state);
    EXPECT_FALSE(f.c->playerdied);
    EXPECT_TRUE(f.c->player->activeSelf());
    EXPECT_TRUE(f.c->levelTimerRunning());
    EXPECT_FALSE(f.c->formParameterCampaign->time->gameObject().activeSelf());
    EXPECT_EQ(f.c->countToPush, 1);
    EXPECT_EQ(f.c->counttoRate, 0) << "rate counting is not on";
    // The start takes one from the given level 1. The 0 stands through the entrance, and arming
    // lifts it back to 1.
    EXPECT_EQ(f.c->dan, 0);

    // The steps add up to 2.55 s, 5.85 s and 6.1 s. At the first the ship is enlarged to 1.5 at y
    // -1, and by the last it has settled at y -4 in normal size.
    f.w.StepSeconds(2.55);
    EXPECT_NEAR(f.Ship().y, -1.0f, 0.01f);
    EXPECT_NEAR(f.c->player->transform().localScale().x, 1.5f, 0.01f);

    f.w.StepSeconds(3.3);
    EXPECT_EQ(f.c->dan, 0) << "still entering at 5.85 s";
    EXPECT_FALSE(f.Shielded());
    EXPECT_TRUE(Done_DestroyByContact::isDie);
    EXPECT_EQ(f.c->solandunghoisinh2, 0);

    f.w.StepSeconds(0.25);
    EXPECT_EQ(f.c->dan, 1) << "armed at 6 s";
    EXPECT_EQ(f.PowerText(), "1");
    EXPECT_TRUE(f.Shielded());
    EXPECT_FALSE(Done_DestroyByContact::isDie);
    EXPECT_EQ(f.c->solandunghoisinh2, 1);
    EXPECT_NEAR(f.Ship().y, -4.0f, 0.01f);
    EXPECT_NEAR(f.c->player->transform().localScale().x, 1.0f, 0.01f);

    // The shield went up at 6 s and the clock stands at 6.1 s. This step reaches 10.9 s, still
    // inside the 5 s, and the next one 11.2 s, just past the end at 11 s.
    f.w.StepSeconds(4.8);
    EXPECT_TRUE(f.Shielded());
    f.w.StepSeconds(0.3);
    EXPECT_FALSE(f.Shielded()) << "the shield lasts 5 s";
}

TEST(LevelStart, RespawnTakesTwoSecondsThenShieldsTheCurrentFighter) {
    StartFixture f;
    // The start takes one of the three lives and the respawn another, which leaves the 1 checked
    // below.
    f.c->mang = 3;
    f.Start(TypePlay::campaign, 4);
    f.w.StepSeconds(6.1);
    f.c->Translate_Type_Player(2);
    // Lets the entrance shield run out, so that the shield seen later can only come from the
    // respawn.
    f.w.StepSeconds(5.2);
    ASSERT_FALSE(f.Shielded());
    // The start took 4 down to 3 and changing to another fighter left it there. The respawn takes
    // it to 2.
    ASSERT_EQ(f.c->dan, 3);

    f.c->hoisinh();
    EXPECT_EQ(f.c->mang, 1);
    EXPECT_EQ(f.c->dan, 2);
    EXPECT_TRUE(f.c->player->activeSelf());
    // The player object is back at once, but its fighter stays hidden until the two seconds are
    // over.
    EXPECT_FALSE(f.FighterShown(2));
    f.w.StepSeconds(1.9);
    EXPECT_FALSE(f.Shielded());
    EXPECT_FALSE(f.FighterShown(2));
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.Shielded());
    EXPECT_TRUE(f.FighterShown(2));
    EXPECT_EQ(f.c->loaibaybay, 2);
    EXPECT_EQ(f.PowerText(), "2");
    // Goes up by one with each arming: 1 after the entrance, 2 after this respawn.
    EXPECT_EQ(f.c->solandunghoisinh2, 2);
    f.w.StepSeconds(5.1);
    EXPECT_FALSE(f.Shielded());
}

TEST(LevelStart, VipBannerComesWithTheShieldOnlyAboveVipThree) {
    // The two values lie on either side of the threshold: 3 gets the shield without the banner, 4
    // gets both.
    for (int vip : {3, 4}) {
        StartFixture f;
        Store::SetInt("currentVip", vip);
        f.c->mang = 3;
        f.Start(TypePlay::campaign, 2);
        f.w.StepSeconds(5.85);
        // Reads the flag afresh at each call, so the same lambda serves before and after the
        // arming at 6 s.
        const auto banner = [&] { return f.c->effectSystem->EachVip[1].Bgr_effect->gameObject().activeSelf(); };
        EXPECT_FALSE(banner()) << vip << ": not during the entrance";
        f.w.StepSeconds(0.25);
        EXPECT_EQ(banner(), vip > 3) << vip;
    }
}

TEST(LevelStart, LostShipsBulletLevelFollowsTheMode) {
    struct Case {
        TypePlay mode;
        int before, after;
    };
    // Campaign, boss and free daily runs lose one level: 5 to 4, 13 to 12, 11 to 10. Campaign may
    // reach 0. Endless loses three, 7 to 4, but stops at 1, so a ship at 1 keeps it. The paid
    // daily run keeps its 11.
    const Case cases[] = {
        {TypePlay::campaign, 1, 0}, {TypePlay::campaign, 5, 4},
        {TypePlay::endless, 7, 4},  {TypePlay::endless, 6, 3},
        {TypePlay::endless, 1, 1},  {TypePlay::dailyChallengerPaid, 11, 11},
        {TypePlay::boss, 13, 12},   {TypePlay::dailyChallengerFree, 11, 10},
    };
    // One controller serves all rows, so mode, level and lives are written again each time. Three
    // lives keep hoisinh from ending the run, and dan is read before time passes, so arming cannot
    // have altered it.
    StartFixture f;
    for (const Case& k : cases) {
        f.c->typePlay = k.mode;
        f.c->dan = k.before;
        f.c->mang = 3;
        f.c->hoisinh();
        EXPECT_EQ(f.c->dan, k.after) << static_cast<int>(k.mode) << " from " << k.before;
        EXPECT_TRUE(f.c->Game_state);
    }
}

TEST(LevelStart, LosingTheLastLifeEndsTheRunWithoutAnEntrance) {
    StartFixture f;
    f.StartFight(0, 3);
    f.c->mang = 1;
    f.c->hoisinh();
    EXPECT_EQ(f.c->mang, 0);
    EXPECT_FALSE(f.c->Game_state);
    EXPECT_FALSE(f.c->player->activeSelf());
    EXPECT_TRUE(f.c->player_die->isPlaying());
    EXPECT_TRUE(f.c->defeat->isPlaying());
    // The revive decision is offered.
    EXPECT_TRUE(f.c->formSaveMe->gameObject().activeSelf());

    // Seven seconds outlast both the 2 s respawn and the 6 s entrance, so either would have shown
    // itself by now. The bullet level stays at 3 and no arming is counted.
    f.w.StepSeconds(7.0);
    EXPECT_FALSE(f.c->player->activeSelf()) << "no entrance";
    EXPECT_EQ(f.c->dan, 3);
    EXPECT_EQ(f.c->solandunghoisinh2, 0);
}

TEST(LevelStart, EndlessGetsTwoMoreLivesUnlessASkinTrialSkipsTheBuild) {
    struct Case {
        TypePlay mode;
        bool skinTrial;
        int lives;
        const char* what;
        bool built;
    };
    // A start takes one of the 2 lives and leaves 1. Endless adds two when the level is built, so
    // 2 - 1 + 2 = 3. A skin trial skips the build, which leaves Lv empty and gives endless no
    // extra lives.
    const Case cases[] = {
        {TypePlay::endless, false, 3, "endless", true},
        {TypePlay::endless, true, 1, "endless", false},
        {TypePlay::testWave, true, 1, "wave test", false},
        {TypePlay::testWave, false, 1, "wave test", true},
    };
    for (const Case& k : cases) {
        StartFixture f;
        ControlSkin::controlSkin->isTestSkin = k.skinTrial;
        f.c->formParameterCampaign->Difficulty_InGame->SetText("Hard");
        f.Start(k.mode, 1);
        EXPECT_EQ(f.c->mang, k.lives) << k.what << " " << k.skinTrial;
        EXPECT_EQ(static_cast<bool>(f.c->Lv), k.built) << k.what << " " << k.skinTrial;
        // The timer label and the cleared difficulty text belong to endless itself, so they hold
        // in the skin trial too. "Hard" was written beforehand to make the clearing visible.
        if (k.mode == TypePlay::endless) {
            EXPECT_TRUE(f.c->formParameterCampaign->time->gameObject().activeSelf());
            EXPECT_EQ(f.c->formParameterCampaign->Difficulty_InGame->text(), "");
        }
    }
}

TEST(LevelStart, DailyBossIsTheTypedOneOnlyWhileTheDeveloperSwitchIsOn) {
    if constexpr (!DeveloperSwitch::enabled()) GTEST_SKIP() << "the typed boss comes from a developer form";
    struct Case {
        int hack;
        const char* typed;
        int boss;
        const char* log;
    };
    // A typed number is held within 0..19, so 99 becomes 19 and -2 becomes 0, with a log line for
    // both. Text that is no whole number also gives 0. With HackChosenBoss at 0 the typed 3 is
    // ignored and the stored 7 is used.
    const Case cases[] = {
        {1, "3", 3, nullptr},           {1, "abc", 0, "is not a whole number"},
        {1, "99", 19, "outside 0..19"}, {1, "-2", 0, "outside 0..19"},
        {0, "3", 7, nullptr},
    };
    for (const Case& k : cases) {
        StartFixture f;
        GameObject& tableObject = f.w.Create("BossTable");
        tableObject.SetActive(false);
        auto& table = tableObject.AddComponent<ImportXML>();
        // The upper bound of 19 in the rows above rests on this table having 20 entries.
        ASSERT_EQ(table.infomationlevel.size(), 20u);
        f.c->Boss = &table;
        Store::SetInt("HackChosenBoss", k.hack);
        Store::SetInt("IDBossChallenger", 7);
        f.c->formHackDailyChallenger->ID_Boss->SetText(k.typed);
        // No row expects 1, so the final index must have been set by Khoidong.
        f.c->mandangchon = 1;
        f.Start(TypePlay::dailyChallengerPaid, 11);
        EXPECT_EQ(f.c->mandangchon, k.boss) << k.typed;
        if (k.log) {
            EXPECT_TRUE(f.w.LogContains(k.log)) << k.typed;
        }
    }
}

TEST(LevelStart, FirstEntranceShowsTheLastShopFighterAndHandsOverFromFighterZero) {
    StartFixture f;
    FormMiniShop& shop = *f.c->UIcontrol->formMiniShop;
    // Shop items run four ahead of the fighters: 9 stands for fighter 5 and 6 for fighter 2. With
    // both marked, the later item decides which fighter is shown.
    shop.quasudung[6] = true;
    shop.quasudung[9] = true;
    f.Start(TypePlay::campaign, 1);
    EXPECT_TRUE(f.FighterShown(5)) << "item 9 stands for fighter 5";
    EXPECT_FALSE(f.FighterShown(2));
    // Showing fighter 5 does not yet make it the flown one. loaibaybay moves from 0 to 5 only with
    // the switch below.
    EXPECT_EQ(f.c->loaibaybay, 0);

    // The shop's fighter step switches from fighter 0 to its own.
    f.w.StepSeconds(2.1);
    f.c->Translate_Type_Player(5);
    EXPECT_TRUE(f.FighterShown(5));
    EXPECT_EQ(f.c->loaibaybay, 5);
}

TEST(LevelStart, UpgradeTutorialOpensAfterOneSecond) {
    StartFixture f;
    // The panel opens as the routine is stepped, not at the call: still closed at 0.9 s, open at
    // 1.1 s. The argument 1 arrives as TypeOfBtn.
    f.c->StartRoutine(f.c->ShowTutorial(1));
    f.w.StepSeconds(0.9);
    EXPECT_FALSE(f.c->tutorialUpgradePanel->activeSelf());
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.c->tutorialUpgradePanel->activeSelf());
    EXPECT_EQ(f.c->tutorialUpgradeScript->TypeOfBtn, 1);
}
