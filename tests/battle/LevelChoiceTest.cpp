/*
 * Feeds level codes to luachontenman on a BattleFixture controller and checks what the choice
 * leaves behind: mode, index, cooldown, bullet level, and whether the fight starts at once or
 * waits behind the shop. An accepted code sets ChosenLvCampaign, and while that flag is set a
 * further choice is ignored, so a test that makes a second effective choice on the same controller
 * clears it in between. Progress and developer options go into Store before the call that depends
 * on them.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/DeveloperSwitch.h"
#include "platform/audio/AudioMixer.h"
#include "platform/store/Store.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"
#include "screens/controler_spin_levelmap.h"
#include "services/Dorv_Interface.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// 1 while the level's button spins (its spin effect shows), else 0.
int SpinsOf(Done_GameController& c, int level) {
    // Levels count from 1 but allLV counts from 0, so level 60 is looked up at index 59. An empty
    // slot counts as not spinning.
    GameObject* button = c.UIcontrol->formChosenLevel->allLV[level - 1].get();
    return button && button->transform().GetChild(0)->GetChild(0)->gameObject().activeSelf() ? 1 : 0;
}

}  // namespace

// With no level_name written here, level 1 is already running when the call returns, with neither
// a spinning button nor a door sound.
TEST(LevelChoice, FirstPlayStartsLevelOneAtOnceWithoutTheShop) {
    BattleFixture f;
    f.c->luachontenman(1);
    EXPECT_TRUE(f.c->Game_state);
    EXPECT_TRUE(f.c->ChosenLvCampaign);
    EXPECT_EQ(f.c->mandangchon, 0);
    EXPECT_EQ(SpinsOf(*f.c, 1), 0);
    EXPECT_EQ(f.w->Module<AudioMixer>().PlayCount("openDoor"), 0);
}

TEST(LevelChoice, CampaignLevelPreparesTheShopAndSpinsItsButton) {
    BattleFixture f;
    Store::SetInt("level_name", 59);
    f.c->luachontenman(60);
    EXPECT_EQ(f.c->typePlay, TypePlay::campaign);
    EXPECT_EQ(f.c->mandangchon, 59);
    // Level 60 takes its cooldown from the seconds list at its own zero-based index, 59.
    EXPECT_FLOAT_EQ(f.c->SoGiayDemDeRaQua, static_cast<float>(f.c->listSecondsCount[59]));
    EXPECT_EQ(Dorv_Interface::Current->showRankMode, "Campaign");
    EXPECT_EQ(SpinsOf(*f.c, 60), 1);
    EXPECT_FALSE(f.c->Game_state);
    EXPECT_EQ(f.c->UIcontrol->formMiniShop->allOfMinishop->transform().localPosition().y, 120.0f);
    EXPECT_TRUE(f.c->ChosenLvCampaign);
}

TEST(LevelChoice, CodesSetModeIndexAndCooldown) {
    struct Case {
        int code;
        TypePlay mode;
        int index;
        float cooldown;  // the previous 4 s where the code keeps it
        bool started;
    };
    // The index is counted within the code's range: 150 gives 49, which is 150 less 101, and 507
    // gives 6, which is 507 less 501. Among these codes only 201 replaces the 4 s cooldown.
    const Case cases[] = {
        {61, TypePlay::campaign, 0, 4.0f, false},       {150, TypePlay::testWave, 49, 4.0f, true},
        {201, TypePlay::endless, 0, 3.0f, false},       {401, TypePlay::testFighter, 0, 4.0f, false},
        {490, TypePlay::dailyChallengerFree, 0, 4.0f, true}, {491, TypePlay::dailyChallengerPaid, 1, 4.0f, false},
        {500, TypePlay::campaign, 0, 4.0f, false},      {501, TypePlay::boss, 0, 4.0f, true},
        {507, TypePlay::boss, 6, 4.0f, true},
    };
    for (const Case& k : cases) {
        // A new controller for each code, since the previous choice would have locked it and might
        // have changed the cooldown.
        BattleFixture f;
        f.c->luachontenman(k.code);
        EXPECT_EQ(f.c->typePlay, k.mode) << k.code;
        EXPECT_EQ(f.c->mandangchon, k.index) << k.code;
        EXPECT_FLOAT_EQ(f.c->SoGiayDemDeRaQua, k.cooldown) << k.code;
        EXPECT_EQ(f.c->Game_state, k.started) << k.code;
        EXPECT_TRUE(f.c->ChosenLvCampaign) << k.code;
    }
}

TEST(LevelChoice, ModesFixTheirStartingBulletLevel) {
    BattleFixture f;
    f.c->luachontenman(491);
    EXPECT_EQ(f.c->dan, 11);
    // Unlocks the controller. Otherwise code 502 would be ignored and dan would stay at 11.
    f.c->ChosenLvCampaign = false;
    f.c->luachontenman(502);
    EXPECT_EQ(f.c->dan, 13);
}

TEST(LevelChoice, ASecondChoiceWhileLockedChangesNothing) {
    BattleFixture f;
    Store::SetInt("level_name", 10);
    f.c->luachontenman(5);
    const std::string title = f.c->formParameterCampaign->txtLevel_title->text();
    f.c->luachontenman(201);
    EXPECT_EQ(f.c->typePlay, TypePlay::campaign);
    EXPECT_EQ(f.c->mandangchon, 4);
    EXPECT_EQ(f.c->formParameterCampaign->txtLevel_title->text(), title);
    EXPECT_EQ(SpinsOf(*f.c, 5), 1);
}

TEST(LevelChoice, DailyPlaysAreCountedUnlessTheDeveloperSwitchSaysOtherwise) {
    BattleFixture f;
    f.c->luachontenman(490);
    EXPECT_EQ(Store::GetInt("CountTimePlayDailyChallenger"), 1);
    // With the developer switch on, this value keeps the second play out of the count, which stays
    // 1. With it off, the value has no effect and the count reaches 2.
    Store::SetInt("HackPlayChallenger", 1);
    f.c->ChosenLvCampaign = false;
    f.c->luachontenman(490);
    EXPECT_EQ(Store::GetInt("CountTimePlayDailyChallenger"), DeveloperSwitch::enabled() ? 1 : 2);
}

TEST(LevelChoice, ACodeBelowOneIsRefusedWithoutLocking) {
    BattleFixture f;
    // Valid codes start at 1. The lock stays open, so a valid choice can still follow.
    f.c->luachontenman(0);
    EXPECT_FALSE(f.c->ChosenLvCampaign);
    EXPECT_TRUE(f.w.LogContains("level code 0"));
}
