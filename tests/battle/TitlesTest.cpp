/*
 * Checks that the battle's labels combine words from the foundation's text table with live numbers
 * and names. The fixture builds the foundation first and hands its table to the battle scene, and
 * each expected string is put together from that same table, so the tests do not depend on the
 * wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "foundation/PopupPaper.h"
#include "leveldata/ImportXML.h"
#include "platform/store/Store.h"
#include "scene/BattleScene.h"
#include "scene/FoundationScene.h"
#include "screens/FormBoss.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The battle over the foundation's text table, as the game builds it.
struct TitlesFixture {
    TestWorld w;
    PopupPaper* paper = nullptr;
    Done_GameController* c = nullptr;
    TitlesFixture() {
        // Has to be stored before the first frame, because the table is filled then.
        Store::SetInt("SetLanguage", 0);  // English, filled at the first frame
        paper = scene::BuildFoundationScene(w.world()).popupPaper;
        c = &scene::BattleScene::Build(w.world(), paper);
        w.Step(2);
    }
    FormParameterCampaign& display() { return *c->formParameterCampaign; }
};

}  // namespace

TEST(Titles, CampaignLevelNamesItselfOnTheDisplayAndInTheShop) {
    TitlesFixture f;
    // An empty word would leave only the number to compare, and the level title check would say
    // nothing about the word.
    ASSERT_FALSE(f.paper->Level1.empty());
    Store::SetInt("level_name", 59);
    f.c->luachontenman(60);
    // A word ending in a space leads its number as it is; any other gets one.
    auto lead = [](std::string word) { return word.empty() || word.back() == ' ' ? word : word + " "; };
    // "Level" and "Level " both give "Level 60", and an empty word gives just "60".
    EXPECT_EQ(f.display().txtLevel_title->text(), lead(f.paper->Level1) + "60");
    EXPECT_EQ(f.c->UIcontrol->formMiniShop->txtLevel->text(), lead(f.paper->Level) + "60");
    // Wave counts are indexed from zero, so level 60 reads entry 59. Without wave data the shop is
    // expected to show 0.
    EXPECT_EQ(f.c->UIcontrol->formMiniShop->txtWave->text(),
              lead(f.paper->Sowave) + std::to_string(f.c->thongtinwave ? f.c->thongtinwave->countWaveEachLV[59] : 0));
}

TEST(Titles, BossModeShowsTheBossAndTheDifficultyName) {
    TitlesFixture f;
    f.c->UIcontrol->formBoss->showing_boss = 2;
    f.c->difficulty = 1;
    f.c->luachontenman(503);
    // showing_boss picks the name by index, and difficulty 1 reads as Medium.
    EXPECT_EQ(f.display().txtLevel_titleBoss->text(), f.paper->NameBossInGame + " " + f.paper->NameBoss[2]);
    EXPECT_EQ(f.display().txtModeBoss->text(), f.paper->ModeInGame + " " + f.paper->Medium);
    EXPECT_EQ(f.display().CombatPower->text(), f.paper->CombatPowerIngame);
}

TEST(Titles, ScoreTimeAndCoinsCarryTheirWords) {
    TitlesFixture f;
    f.c->AddScore(1234567);
    // Score and bonus words join their number directly, while the time gets a space in between.
    EXPECT_EQ(f.display()._scoreText->text(), f.paper->Score + "1,234,567");
    f.c->AddCoinBonus(3);
    EXPECT_EQ(f.display().txtCoinBonus->text(), f.paper->Bonus_inGame + "3");
    // The level timer ends at once with no life left, so the time label needs some. Starting the
    // battle counts the first second immediately, hence "1".
    f.c->mang = 2;
    f.c->Khoidong();
    EXPECT_EQ(f.display().time->text(), f.paper->TimeInGame + " " + "1");
}

TEST(Titles, GoingIdleRefreshesTheCoinBar) {
    TitlesFixture f;
    Store::SetInt("gold", 1500);
    f.c->Default_State();
    EXPECT_TRUE(f.c->formCoinGem->gameObject().activeSelf());
    // The balance is shown without grouping, unlike the score.
    EXPECT_EQ(f.c->formCoinGem->coin->text(), "1500");
}
