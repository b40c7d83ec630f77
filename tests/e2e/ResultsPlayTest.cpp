/*
 * Plays the authored game to the end of a campaign level, a boss fight, an endless run and a daily
 * run, then compares the result screen's texts and offers with the controller's fields and the
 * stored values. ResultsPlay adds a tapping finger to ScenePilot, whose hits clear the waves. A
 * test walks the screens from home, reads the stored gold as a baseline, wins or loses, waits for
 * the result screen, checks what changed and returns home. Waits are game time stepped through the
 * world, so a check placed before its wait would see the earlier screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScenePilot.h"
#include "common/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"
#include "screens/FormAllButon.h"
#include "screens/FormBoss.h"
#include "screens/FormCampaign.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormDefeat.h"
#include "screens/FormDefeatBoss.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormEndless.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormResult.h"
#include "screens/FormSaveMe.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScenePilot;
using testing_support::UiDriver;

namespace {

// A null pointer counts as not shown, and so does an object that is active itself under an
// inactive parent.
bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// Searches depth first and returns the first match in child order. The root itself is not
// compared, and inactive objects are found too, so callers that need a visible one must check that
// separately. ScenePilot has a member of the same name that hides this function inside
// ResultsPlay, which is why screens are searched through Named there.
Transform* Below(const Transform& t, const std::string& name) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (child->gameObject().name() == name) return child;
        if (Transform* found = Below(*child, name)) return found;
    }
    return nullptr;
}

// A missing child is recorded as a failure that does not stop the test. The screen's own object is
// returned because a reference has to refer to something.
GameObject& Named(const Component& screen, const char* name) {
    Transform* t = Below(screen.transform(), name);
    if (!t) {
        ADD_FAILURE() << "no " << name << " under " << screen.gameObject().name();
        return screen.gameObject();
    }
    return t->gameObject();
}

// The authored game with a pilot and a finger: every mode's end is reached from its own
// screen by taps, as a player would.
struct ResultsPlay : ScenePilot {
    // Both members depend on the base class being built first: tw must exist for the driver, and c
    // is set once the scene has loaded.
    UiDriver ui{tw};
    Done_GameController& game = *c;

    // The base constructor has already loaded the scene and run it for a second when these keys
    // are written, so whatever was read during that time did not see them. The fixed seed gives
    // every test the same starting seed.
    explicit ResultsPlay(int levels) : ScenePilot(777) {
        Store::SetInt("level_name", levels);
        Store::SetInt("TutorialSaveMe", 1);
        testing_support::MarkModesIntroduced();
        Store::SetInt("LvShowDailyChallenger", 5);
        Store::SetInt("darate", 1);
        game.UIcontrol->formBoss->Unlock_Boss();
        tw.StepSeconds(0.5);
    }
    // The assertion leaves only this function: when the object is hidden the test is marked
    // failed, yet the caller carries on with its next line.
    void Tap(GameObject& o) {
        ASSERT_TRUE(Shown(&o)) << o.name() << " is not shown";
        ui.Tap(o);
        tw.StepSeconds(0.2);
    }
    void Tap(const Ref<GameObject>& o) { Tap(*o); }
    bool Win() {
        // State 1 is a victory. PlayUntil raises the lives to at least three before each round of
        // hits, so enemy fire should not end the run first; false means 600 seconds of game time
        // went by without a win.
        return PlayUntil([&] { return game.state_Idle_Win_Lost == 1; }, 600.0);
    }
    // The last life goes; the revive offer, when it stands, is refused by its button.
    void LoseAndRefuse() {
        tw.StepSeconds(3.0);
        // Set after the last PlayUntil, which would lift the count back to three, and right before
        // the call that spends the life.
        game.mang = 1;
        game.hoisinh();
        tw.StepSeconds(0.3);
        if (Shown(game.formSaveMe.get())) Tap(Named(*game.formSaveMe, "RefuseButton"));
    }
    // Home from the end-button bar.
    void Home() {
        // The end-button bar stands in world units over the screens; its button is pressed.
        ASSERT_TRUE(Shown(game.formAllButon->HomeBtn));
        game.formAllButon->HomeBtn->GetComponent<Button>()->Press();
        tw.StepSeconds(1.0);
        EXPECT_TRUE(Shown(game.formMenuHome.get())) << "home again";
        EXPECT_FALSE(game.Game_state);
    }
    // From home to the campaign map by its play button.
    void ToMap() {
        Tap(Named(*game.formMenuHome, "PlayButton"));
        tw.StepSeconds(1.0);
        ASSERT_TRUE(Shown(game.formCampaign.get()));
    }
    // The map's level `n` as its tap chooses it, then the shop's start.
    void StartFromMap(int n) {
        // Calls the controller directly instead of tapping the map, so the map button's position
        // plays no part here.
        game.luachontenman(n);
        tw.StepSeconds(2.5);
        ASSERT_TRUE(Shown(game.UIcontrol->formMiniShop.get()));
        Tap(game.UIcontrol->formMiniShop->StartMiniShop);
        tw.StepSeconds(1.0);
        ASSERT_TRUE(game.Game_state);
    }
};

}  // namespace

TEST(ResultsPlay, ACampaignLevelWonThenHome) {
    ResultsPlay p(4);
    p.ToMap();
    p.StartFromMap(3);
    ASSERT_TRUE(p.Win()) << p.WhatIsLeft();
    // Read at the moment of victory, before the result screen's wait, so the difference checked
    // below covers just what is paid during those 12 seconds.
    const int gold = Store::GetInt("gold");
    p.tw.StepSeconds(12.0);
    Done_GameController& c = p.game;
    FormWinCampaign& win = *c.formWinCampaign;
    ASSERT_TRUE(Shown(&win));
    // Integer division comes first and drops the remainder: 45 seconds gives 1000 / 45 = 22, then
    // 2200, where multiplying first would give 2222.
    const int bonus = 1000 / c.time_level * 100;
    EXPECT_EQ(win.bonus_victory->text(), NumberFormat::Grouped(static_cast<int64_t>(bonus)));
    EXPECT_EQ(win.total_victory->text(), NumberFormat::Grouped(static_cast<int64_t>(bonus + c.campaignScore)));
    EXPECT_EQ(win.txtCoin->text(), NumberFormat::Grouped(static_cast<int64_t>(c.tiencong + c.BonusCoin)));
    EXPECT_EQ(win.scoreWin->text(), NumberFormat::Grouped(static_cast<int64_t>(c.campaignScore)));
    EXPECT_EQ(win.timeTotal->text(), std::to_string(c.time_level));
    EXPECT_GT(c.tiencong, 0);
    EXPECT_EQ(Store::GetInt("gold") - gold, c.tiencong + c.BonusCoin) << "paid once, as the line says";
    EXPECT_TRUE(Shown(win.objGiftBox));
    EXPECT_TRUE(Shown(c.formShowX2Coin->X2ByVideoBtn)) << "the double-coins offer stands";
    EXPECT_FALSE(Shown(c.RayCastTarget_NoColor));
    EXPECT_FALSE(Shown(c.HackDeBug.get())) << "the enemy count is for developers only";
    EXPECT_TRUE(Shown(c.formAllButon->nextLevelCampaign));
    p.Home();
    EXPECT_FALSE(Shown(&win));
    EXPECT_EQ(p.Errors(), "");
}

TEST(ResultsPlay, ACampaignLevelLostWithTheReviveRefusedThenHome) {
    ResultsPlay p(4);
    p.ToMap();
    p.StartFromMap(3);
    const int gold = Store::GetInt("gold");
    p.LoseAndRefuse();
    p.tw.StepSeconds(1.5);
    Done_GameController& c = p.game;
    FormDefeat& defeat = *c.formDefeat;
    ASSERT_TRUE(Shown(&defeat));
    // The same score is compared twice in different forms: plain digits here, grouped digits in
    // the total below.
    EXPECT_EQ(defeat._endScoreText->text(), std::to_string(c.campaignScore));
    EXPECT_EQ(defeat.total_defeat->text(), NumberFormat::Grouped(static_cast<int64_t>(c.campaignScore)));
    EXPECT_EQ(defeat.txtHighScore->text(), std::to_string(Store::GetInt("highscore2")));
    EXPECT_EQ(defeat.DF_High_Score_Title->text(), "High Score:");
    EXPECT_EQ(defeat.txtTotalTime->text(), "0") << "the reward row shows what a defeat pays";
    EXPECT_EQ(Store::GetInt("gold"), gold) << "a defeat pays nothing";
    EXPECT_TRUE(Shown(c.formAllButon->Replay));
    p.Home();
    EXPECT_EQ(p.Errors(), "");
}

TEST(ResultsPlay, ABossWonAndLostFromTheBossScreen) {
    // Each pass builds its own world and controller, so the defeat does not run in the world the
    // victory used. A failed assertion ends the whole test, including the pass still to come.
    for (bool won : {true, false}) {
        ResultsPlay p(8);
        Done_GameController& c = p.game;
        p.ToMap();
        p.Tap(Named(*c.formCampaign, "BossButton"));
        FormBoss& bosses = *c.UIcontrol->formBoss;
        ASSERT_TRUE(Shown(&bosses));
        EXPECT_EQ(c.typePlay, TypePlay::boss);
        p.Tap(Named(bosses, "nextBTN"));
        // One press moves from boss 0 to boss 1; the same index returns in mandangchon, the
        // Start_Boss1 key and star_of_boss[1].
        EXPECT_EQ(bosses.showing_boss, 1);
        EXPECT_EQ(bosses.coin1->text(), "1,500");
        p.Tap(Named(bosses, "Easy"));
        p.tw.StepSeconds(1.0);
        ASSERT_TRUE(c.Game_state);
        EXPECT_EQ(c.mandangchon, 1);
        const int gold = Store::GetInt("gold");
        if (won) {
            ASSERT_TRUE(p.Win()) << p.WhatIsLeft();
            p.tw.StepSeconds(8.0);
            FormWinBoss& win = *c.formWinBoss;
            ASSERT_TRUE(Shown(&win));
            EXPECT_EQ(Store::GetInt("Start_Boss1"), 1);
            EXPECT_EQ(win.GoldVictoryBoss->text(), "1,500");
            EXPECT_EQ(win.timeTotal->text(), std::to_string(c.time_level));
            EXPECT_TRUE(Shown(win.firstBonus));
            // The baseline dates from before the fight, so the fight and its result together must
            // add exactly this much.
            EXPECT_EQ(Store::GetInt("gold") - gold, 1500 + c.BonusCoin);
            EXPECT_TRUE(Shown(c.formAllButon->NextLevelBoss));
            EXPECT_TRUE(Shown(c.formShowX2Coin->X2ByVideoBtn));
            EXPECT_TRUE(bosses.star_of_boss[1].ease) << "the boss screen shows the new star";
        } else {
            p.LoseAndRefuse();
            p.tw.StepSeconds(1.0);
            FormDefeatBoss& defeat = *c.formDefeatBoss;
            ASSERT_TRUE(Shown(&defeat));
            EXPECT_EQ(defeat.time->text(), std::to_string(c.time_level));
            EXPECT_EQ(Store::GetInt("gold"), gold);
            EXPECT_TRUE(Shown(c.formAllButon->Replay));
        }
        p.Home();
        EXPECT_EQ(p.Errors(), "") << (won ? "won" : "lost");
    }
}

TEST(ResultsPlay, AnEndlessRunLostFromItsScreen) {
    ResultsPlay p(12);
    Done_GameController& c = p.game;
    p.ToMap();
    p.Tap(Named(*c.formCampaign, "EndlessButton"));
    FormEndless& endless = *c.formEndless;
    ASSERT_TRUE(Shown(&endless));
    EXPECT_EQ(endless.HighWave->text(), "0");
    p.Tap(Named(endless, "PlayEndless"));
    p.tw.StepSeconds(1.0);
    ASSERT_TRUE(Shown(c.UIcontrol->formMiniShop.get()));
    p.Tap(c.UIcontrol->formMiniShop->StartMiniShop);
    p.tw.StepSeconds(1.0);
    ASSERT_TRUE(c.Game_state);
    EXPECT_EQ(c.typePlay, TypePlay::endless);
    ASSERT_TRUE(p.PlayUntil([&] { return c.soHieuWave >= 3; }, 300.0)) << p.WhatIsLeft();
    const int gold = Store::GetInt("gold");
    // Taken before the loss. LoseAndRefuse runs three more seconds without the pilot's hits, and
    // the check below needs the wave to be unchanged when the ship dies.
    const int diedIn = c.soHieuWave;
    p.LoseAndRefuse();
    p.tw.StepSeconds(1.5);
    FormResult& result = *c.formResult;
    ASSERT_TRUE(Shown(&result));
    // The wave the ship died in is not cleared; the lines say which number is which.
    const int waves = Store::GetInt("highscore200");
    EXPECT_EQ(waves, diedIn - 1);
    EXPECT_EQ(Named(result, "WaveCaption").GetComponent<Text>()->text(), "Waves cleared");
    EXPECT_EQ(Named(result, "HighWaveCaption").GetComponent<Text>()->text(), "Best wave");
    // Dying in wave 3 leaves 2 cleared: (1.0 + 0.2) * 70 * 2 = 168 coins. The cast drops any
    // fraction.
    const int coins = static_cast<int>((1.0 + 0.1 * waves) * 70.0 * waves);
    EXPECT_EQ(result.ResultWave->text(), NumberFormat::Grouped(static_cast<int64_t>(waves)));
    // The best wave was 0 when the endless screen opened, so this run's count is also the record.
    EXPECT_EQ(result.ResultHighWave->text(), NumberFormat::Grouped(static_cast<int64_t>(waves)));
    EXPECT_EQ(result.ResultCoin->text(), std::to_string(coins));
    EXPECT_EQ(result.ResultTime->text(), std::to_string(c.time_level));
    EXPECT_EQ(Store::GetInt("gold") - gold, coins);
    EXPECT_EQ(Store::GetInt("Q104"), 1);
    EXPECT_TRUE(Shown(c.formShowX2Coin->X2ByVideoBtn));
    p.Home();
    EXPECT_EQ(p.Errors(), "");
}

TEST(ResultsPlay, AFreeDailyRunWonAndLostFromTheDailyScreen) {
    for (bool won : {true, false}) {
        ResultsPlay p(12);
        Done_GameController& c = p.game;
        ASSERT_TRUE(Shown(c.formMenuHome.get()));
        p.Tap(c.formMenuHome->DailyRaidBoss->gameObject());
        FormDailyChalenger& daily = *c.formDailyChalenger;
        ASSERT_TRUE(Shown(&daily));
        EXPECT_EQ(daily.typeResult, FormDailyChalenger::TypeResult::free);
        // Copied before the run starts, so the payout is compared with the offer as the screen
        // first held it.
        const int coin = daily.coin, gem = daily.gem;
        EXPECT_EQ(coin, daily.cointFree[12]);
        p.Tap(daily.buttonsPlay[0]);
        p.tw.StepSeconds(1.0);
        ASSERT_TRUE(c.Game_state);
        EXPECT_EQ(Store::GetInt("CountTimePlayDailyChallenger"), 1);
        const int gold = Store::GetInt("gold"), gems = Store::GetInt("gem");
        if (won) {
            ASSERT_TRUE(p.Win()) << p.WhatIsLeft();
            p.tw.StepSeconds(0.5);
            FormVictoryDaillyChallenger& win = *c.formVictoryChallenger;
            ASSERT_TRUE(Shown(&win));
            EXPECT_NE(win.yourReward->text().find("<color=red>"), std::string::npos);
            EXPECT_EQ(Store::GetInt("gold") - gold, coin);
            EXPECT_EQ(Store::GetInt("gem") - gems, gem);
            // nameCard holds the name of a stored key. The whole stored value is compared, not a
            // difference, so this relies on no such cards being owned beforehand.
            EXPECT_EQ(Store::GetInt(win.nameCard), daily.card);
            // The reward is already checked half a second after the win; the double offer and the
            // card image are looked for only after this longer wait.
            p.tw.StepSeconds(9.2);
            EXPECT_TRUE(Shown(win.btnx2));
            EXPECT_TRUE(Shown(win.imgCard.get()));
        } else {
            p.LoseAndRefuse();
            p.tw.StepSeconds(1.0);
            FormDefeatDailyChallenger& defeat = *c.formDefeatDailyChallenger;
            ASSERT_TRUE(Shown(&defeat));
            // The defeat screen still shows the coins that were on offer, while the stored gold
            // must stay as it was.
            EXPECT_EQ(defeat.txtCoin->text(), std::to_string(coin));
            EXPECT_EQ(Store::GetInt("gold"), gold);
            EXPECT_TRUE(Shown(defeat.btnx2));
        }
        p.Home();
        EXPECT_EQ(p.Errors(), "") << (won ? "won" : "lost");
    }
}
