/*
 * Presses the buttons of the end bar after a finished level and checks that the level goes back to
 * its pools and the right screen opens. EndFixture makes the pool templates, BuildLevel spawns a
 * running level from them, and EndLevel adds the state a finished run leaves behind.
 * ExpectTornDown then holds what the teardown has to achieve, while each test checks the
 * destination and the values that are reset. The DontGetSohieuWave flag has to be up while objects
 * are recycled and down again afterwards, which TeardownProbe watches from inside the level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXMLParent.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"
#include "progression/FormDailyGift.h"
#include "progression/FormFighter.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormAllButon.h"
#include "screens/FormBoss.h"
#include "screens/FormCampaign.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormEndless.h"
#include "screens/FormInGame.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/UIcontroler.h"
#include "screens/controler_spin_levelmap.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

// Sees whether the controller marks the teardown while its object is recycled.
class TeardownProbe : public Behaviour<TeardownProbe> {
public:
    // Static, so it gathers the results of every pooled copy of the spawner. It also outlives a
    // fixture, which is why each new EndFixture empties it.
    static inline std::vector<bool> seen;
    void OnDeactivate() override {
        // Objects can also be deactivated when no controller exists, and nothing is recorded then.
        if (Done_GameController::Current) seen.push_back(Done_GameController::Current->DontGetSohieuWave);
    }
};

// The battle scene with a small pooled level as the builders leave it mid-fight: the first
// wave running, enemies in the groups and enemy bullets out.
struct EndFixture : testing_support::BattleFixture {
    GameObject* map = nullptr;
    std::vector<GameObject*> templates;
    // These have no value until the constructor body fills them, after the map object exists. Of
    // the seven, only spawnerT carries the probe.
    GameObject *levelT, *waveT, *titleT, *spawnerT, *formationT, *enemyT, *bulletT;

    EndFixture() {
        World& world = w.world();
        map = &world.CreateObject("LevelMap");
        c->parent_of_level_map = &map->transform();
        levelT = Template("Parent");
        waveT = Template("Wave");
        titleT = Template("Title");
        spawnerT = Template("Taoga", "", true);
        formationT = Template("Type1");
        enemyT = Template("chicken", "Enemy");
        bulletT = Template("egg", "dandich");
        Store::SetInt("level_name", 10);
        // Emptied last, so deactivations caused by building the templates and their pools do not
        // count as part of a teardown.
        TeardownProbe::seen.clear();
    }

    GameObject* Template(const std::string& name, const std::string& tag = "", bool probe = false) {
        GameObject& t = w.world().CreateObject(name);
        // The template goes inactive before the probe is added, so its own deactivation is not
        // recorded.
        t.SetActive(false);
        if (!tag.empty()) t.SetTag(tag);
        if (probe) t.AddComponent<TeardownProbe>();
        ObjectPool::CreatePool(&t, 2);
        templates.push_back(&t);
        return &t;
    }

    void BuildLevel(int waves = 3, int enemies = 4, int bullets = 3) {
        GameObject* level = ObjectPool::Spawn(levelT, &map->transform());
        // The controller is told which level is running, as the spawn alone only puts it under the
        // map.
        c->Lv = level;
        for (int i = 0; i < waves; ++i) {
            GameObject* wave = ObjectPool::Spawn(waveT, &level->transform(), true);
            for (GameObject* t : {titleT, spawnerT, formationT}) ObjectPool::Spawn(t, &wave->transform(), true);
            if (i == 0) {
                // Only the first wave and its three children are switched on. Each of the three
                // waves has a spawner, but just one is running, so a teardown leaves exactly one
                // entry in TeardownProbe::seen.
                wave->SetActive(true);
                for (int k = 0; k < wave->transform().childCount(); ++k)
                    wave->transform().GetChild(k)->gameObject().SetActive(true);
            }
        }
        // The index wraps at 5 to spread the enemies over the groups; the default 4 fill groups 0
        // to 3, so a teardown that cleared only the first group would be noticed.
        for (int i = 0; i < enemies; ++i) ObjectPool::Spawn(enemyT, &c->groupenemy[i % 5]->transform());
        for (int i = 0; i < bullets; ++i) ObjectPool::Spawn(bulletT, c->ParentOfBuletEnemy.get());
    }

    // A level that ended with a victory or a defeat: end bar and result screen up.
    void EndLevel(TypePlay mode, int m) {
        // m is the value for mandangchon and counts from 0, so 4 stands for level 5. Both win
        // screens are opened whatever the mode, and the score and bonus are non-zero so that a
        // reset can be seen.
        BuildLevel();
        c->typePlay = mode;
        c->mandangchon = m;
        c->Game_state = false;
        c->state_Idle_Win_Lost = 1;
        c->ChosenLvCampaign = true;
        c->formAllButon->Open();
        c->formWinCampaign->Open();
        c->formWinBoss->Open();
        c->formInGame->Open();
        c->campaignScore = 1234;
        c->BonusCoin = 56;
    }

    int OutOfPool() const {
        int n = 0;
        // Asks the pools and not the scene tree, so an object that was detached or hidden without
        // being given back still counts as out.
        for (GameObject* t : templates) n += ObjectPool::CountSpawned(t);
        return n;
    }

    int ActiveTagged(const Transform& under, const std::string& tag) const {
        int n = 0;
        for (int i = 0; i < under.childCount(); ++i) {
            const GameObject& o = under.GetChild(i)->gameObject();
            // Activity in the hierarchy is what counts, so a tagged object that is switched off,
            // or lies under a parent that is, adds nothing. The search still goes down through
            // every child at any depth.
            if (o.activeInHierarchy() && o.tag() == tag) ++n;
            n += ActiveTagged(o.transform(), tag);
        }
        return n;
    }

    // Checks the level from both sides: nothing is left in the scene and nothing is missing from
    // the pools. The flag must be down as well, or later code would take a normal deactivation for
    // part of a teardown.
    void ExpectTornDown() const {
        EXPECT_EQ(map->transform().childCount(), 0);
        EXPECT_EQ(OutOfPool(), 0);
        int enemies = 0;
        for (auto& group : c->groupenemy) enemies += ActiveTagged(group->transform(), "Enemy");
        EXPECT_EQ(enemies, 0);
        EXPECT_EQ(ActiveTagged(*c->ParentOfBuletEnemy, "dandich"), 0);
        EXPECT_FALSE(c->DontGetSohieuWave);
    }

    FormMiniShop& shop() const { return *c->UIcontrol->formMiniShop; }
    // Whether the level's button spins: its spin effect shows.
    bool Spinning(int level) const {
        // Takes a level number counted from 1, while allLV counts from 0. A missing button gives
        // false.
        GameObject* button = c->UIcontrol->formChosenLevel->allLV[level - 1].get();
        return button && button->transform().GetChild(0)->GetChild(0)->gameObject().activeSelf();
    }
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
};

}  // namespace

TEST(EndButtons, EachButtonTearsTheLevelDownIntoThePoolAndReachesItsScreen) {
    struct Case {
        const char* name;
        TypePlay mode;
        std::function<void(Done_GameController&)> press;
        std::function<void(EndFixture&)> check;
    };
    const std::vector<Case> cases = {
        {"home", TypePlay::campaign, [](Done_GameController& c) { c.HomeBtn(); },
         [](EndFixture& f) {
             EXPECT_TRUE(f.c->formMenuHome->gameObject().activeInHierarchy());
             EXPECT_EQ(f.c->mang, 2);
             EXPECT_EQ(f.c->campaignScore, 0);
             EXPECT_EQ(f.c->BonusCoin, 0);
             EXPECT_FALSE(f.c->ChosenLvCampaign);
         }},
        {"replay", TypePlay::campaign, [](Done_GameController& c) { c.Before_Replay_this_level(); },
         [](EndFixture& f) {
             // Replay keeps the level and next level adds one: from 4, the first stays at 4 and
             // spins level 5, the second goes to 5 and spins level 6.
             EXPECT_EQ(f.c->mandangchon, 4);
             EXPECT_TRUE(f.c->ChosenLvCampaign);
             EXPECT_TRUE(f.Spinning(5));  // the map opens the shop of level 5 again
             EXPECT_TRUE(f.Shown(f.c->Campaign));
             EXPECT_TRUE(f.c->formCoinGem->gameObject().activeSelf());
             EXPECT_EQ(f.c->campaignScore, 0);
         }},
        {"next level", TypePlay::campaign, [](Done_GameController& c) { c.Next_Level(); },
         [](EndFixture& f) {
             EXPECT_EQ(f.c->mandangchon, 5);
             EXPECT_TRUE(f.Spinning(6));
             EXPECT_TRUE(f.Shown(f.c->formCampaign->darkChoiceLevel));
             EXPECT_TRUE(f.Shown(f.c->Campaign));
         }},
        {"back to the boss screen", TypePlay::boss, [](Done_GameController& c) { c.NextLevel_BOSS(); },
         [](EndFixture& f) {
             EXPECT_TRUE(f.c->UIcontrol->formBoss->gameObject().activeSelf());
             // Leaving a boss fight puts the mode back to campaign, so a boss run does not carry
             // over to what is picked next.
             EXPECT_EQ(f.c->typePlay, TypePlay::campaign);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EndFixture f;
        f.EndLevel(k.mode, 4);
        // Without objects out of the pool the teardown checks would pass with nothing to tear
        // down.
        ASSERT_GT(f.OutOfPool(), 0);
        k.press(*f.c);
        f.ExpectTornDown();
        EXPECT_FALSE(f.c->Game_state);
        EXPECT_FALSE(f.c->is_check_time);
        EXPECT_EQ(f.c->time_level, 0);
        EXPECT_FALSE(f.c->formAllButon->gameObject().activeSelf());
        // Only the win screen that belongs to the mode has to be closed; nothing is claimed about
        // the other, which EndLevel opened too.
        EXPECT_FALSE((k.mode == TypePlay::boss ? f.c->formWinBoss->gameObject() : f.c->formWinCampaign->gameObject())
                         .activeSelf());
        EXPECT_FALSE(f.c->formInGame->gameObject().activeSelf());
        k.check(f);
        // The running wave's spawner saw the teardown flag as it went back to the pool.
        EXPECT_EQ(TeardownProbe::seen, std::vector<bool>{true});
    }
}

TEST(EndButtons, TeardownAfterTheDelayedRecyclingLeavesNothingOutAndTheFlagClear) {
    EndFixture f;
    f.BuildLevel();
    // Called directly, it recycles within the call, so the result is checked without stepping
    // time.
    f.c->RecicleAfterSecond();
    f.ExpectTornDown();
    // Bullets fired after the delayed recycling still go back with the button.
    ObjectPool::Spawn(f.bulletT, f.c->ParentOfBuletEnemy.get());
    // This second teardown meets a level that is already recycled. It must cope with that, still
    // collect the late bullet and leave the flag down.
    f.c->Disable_levelmap();
    f.ExpectTornDown();
}

TEST(EndButtons, NextLevelStaysOnTheMapAfterLevelsFourSixAndTheLast) {
    struct Case {
        int m;
        int chosen;  // level number chosen, 0 for none
    };
    // m counts from 0, so 3, 5 and 59 are levels 4, 6 and 60, after which no level is chosen. From
    // 4 the next is level 6, stored as 5; from 58 it is level 60, stored as 59.
    for (const Case k : {Case{3, 0}, Case{4, 6}, Case{5, 0}, Case{58, 60}, Case{59, 0}}) {
        SCOPED_TRACE(k.m);
        EndFixture f;
        f.EndLevel(TypePlay::campaign, k.m);
        f.c->Next_Level();
        EXPECT_TRUE(f.Shown(f.c->Campaign));
        EXPECT_EQ(f.c->ChosenLvCampaign, k.chosen != 0);
        EXPECT_EQ(f.Shown(f.c->formCampaign->darkChoiceLevel), k.chosen != 0);
        if (k.chosen) {
            EXPECT_EQ(f.c->mandangchon, k.chosen - 1);
            EXPECT_TRUE(f.Spinning(k.chosen));
        }
        // A level can still be picked from the map.
        if (!k.chosen) {
            // luachontenman takes the level number from 1 and stores it from 0: 2 becomes 1. It
            // shows that skipping the automatic choice does not block a choice by hand.
            f.c->luachontenman(2);
            EXPECT_EQ(f.c->mandangchon, 1);
        }
    }
}

TEST(EndButtons, TheNextLevelButtonIsHiddenAfterTheLastCampaignLevel) {
    EndFixture f;
    GameObject& next = *f.c->formAllButon->nextLevelCampaign;
    f.c->mandangchon = 58;
    f.c->ShowNextLevelCampaignButton();
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(next.transform().position(), f.c->tranNextLevelCampaign->position());

    // The button is showing from the step before, so the call has to hide it and cannot merely
    // leave it alone.
    f.c->mandangchon = 59;
    f.c->ShowNextLevelCampaignButton();
    EXPECT_FALSE(next.activeSelf());
}

TEST(EndButtons, ReplayAfterAnEndlessResultAssemblesANewRunAndOpensTheEndlessShop) {
    EndFixture f;
    auto& reader = f.w.Create("Endless").AddComponent<ImportXMLParent>();
    // Set before time is stepped, since the reading goes on during those steps and needs the 0.2 s
    // before readFinished() holds.
    reader.controller = f.c;
    f.w.StepSeconds(0.2);
    ASSERT_TRUE(reader.readFinished()) << f.w.LogText();
    f.c->thongtinwave2 = &reader;
    // Emptied after reading, so the 50 waves found later must have been assembled by the replay
    // press.
    reader.ENDLESSGHEP = InfoLevel{};
    Store::SetInt("highscore200", 17);

    f.EndLevel(TypePlay::endless, 0);
    // Stands for the replay button here. In endless mode it leads to the endless screen and its
    // shop, and the campaign map stays closed.
    f.c->CheckIsBoss();

    f.ExpectTornDown();
    EXPECT_EQ(reader.ENDLESSGHEP.waveCount(), 50);
    EXPECT_TRUE(f.c->formEndless->gameObject().activeSelf());
    EXPECT_EQ(f.c->formEndless->HighWave->text(), "17");
    EXPECT_FALSE(f.Shown(f.c->Campaign));
    EXPECT_EQ(f.c->typePlay, TypePlay::endless);
    EXPECT_TRUE(f.shop().isActive);
    EXPECT_TRUE(f.c->ChosenLvCampaign);
}

TEST(EndButtons, BossReplayRecyclesTheWholeFirstGroupAndChoosesTheFightASecondLater) {
    EndFixture f;
    f.c->typePlay = TypePlay::boss;
    f.c->mandangchon = 2;
    // Boss 2 is open and its easy won, so medium can be chosen again.
    Store::SetInt("level_name", 12);
    Store::SetInt("Start_Boss2", 1);
    FormBoss& bosses = *f.c->UIcontrol->formBoss;
    bosses.Unlock_Boss();
    bosses.OpenEachBoss(2);
    bosses.level_start = 2;
    Transform& group = f.c->groupenemy[0]->transform();
    for (int i = 0; i < 5; ++i) ObjectPool::Spawn(f.enemyT, &group);
    // The group mixes five pooled enemies with two plain objects, and all seven must go. Children
    // leave the group while it is being cleared, so a loop that walks up by index past a shrinking
    // count would leave some behind.
    for (int i = 0; i < 2; ++i) f.w.Create("boss part " + std::to_string(i), &group);  // not pooled
    ASSERT_EQ(group.childCount(), 7);

    f.c->Before_Replay_this_level();
    EXPECT_EQ(group.childCount(), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(f.enemyT), 0);
    // The replay has two stages. At once the group is empty and Game_state is up, but the mode is
    // back to campaign and the level clock is off; about a second later the boss fight is chosen
    // and the clock runs.
    EXPECT_TRUE(f.c->Game_state);
    EXPECT_FALSE(f.c->is_check_time);
    EXPECT_EQ(f.c->typePlay, TypePlay::campaign);

    f.w.StepSeconds(1.1);
    EXPECT_TRUE(f.w.LogContains("ReplayBoss--------------"));
    EXPECT_EQ(f.c->typePlay, TypePlay::boss);
    EXPECT_EQ(f.c->mandangchon, 2);
    // The chosen level_start of 2 comes out as difficulty 1.
    EXPECT_EQ(f.c->difficulty, 1);
    EXPECT_TRUE(f.c->is_check_time);
}

TEST(EndButtons, HomeAfterASkinTestFlightShowsTheFighterScreen) {
    EndFixture f;
    ControlSkin& skins = *ControlSkin::controlSkin;
    skins.isTestSkin = true;
    // Some entries are non-zero so that the comparison with an all-zero array below shows a real
    // reset.
    skins.sohieuskinTamthoi = {1, 0, 1, 0, 0, 0, 1};
    skins.ShopBTN->SetActive(false);
    f.EndLevel(TypePlay::testFighter, 0);

    f.c->HomeBtn();
    EXPECT_TRUE(f.Shown(f.c->UIcontrol->formFighter->BackGroundFighter));
    EXPECT_FALSE(f.c->formMenuHome->gameObject().activeSelf());
    // The menu screen is closed but its parent must stay active, or anything else under that
    // parent would be hidden with it.
    EXPECT_TRUE(f.c->formMenuHome->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(skins.isTestSkin);
    EXPECT_EQ(skins.sohieuskinTamthoi, (std::array<int, 7>{}));
    EXPECT_TRUE(skins.ShopBTN->activeSelf());
    EXPECT_EQ(f.c->typePlay, TypePlay::campaign);
}

TEST(EndButtons, HomeShowsTheSalePanelOnceAndRunsTheDailyGiftCheckOnlyWhenDue) {
    struct Case {
        int frontier;
        bool dailyRan;
        bool tutorialButton;
        bool calendar;
    };
    // Only the first row meets every condition for the calendar: a frontier above 0, no daily run
    // recorded and the tutorial button hidden. Each other row breaks one of them.
    for (const Case k : {Case{5, false, false, true}, Case{0, false, false, false}, Case{5, true, false, false},
                         Case{5, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << k.frontier << k.dailyRan << k.tutorialButton);
        EndFixture f;
        Store::SetInt("level_name", k.frontier);
        if (k.dailyRan) Store::SetString("begindaily", "2024-01-01");
        f.c->BTN_UpgradeTutorial->SetActive(k.tutorialButton);
        // A static flag that the home button lowers once the panel is shown, so it has to be
        // raised anew for each case.
        ControlSkin::OpenPanelSaleFighter = true;
        // The menu wiring's own day check at start-up is not the one under test.
        f.c->UIcontrol->formDailyGift->Close();
        f.c->HomeBtn();
        EXPECT_EQ(f.c->UIcontrol->formDailyGift->gameObject().activeSelf(), k.calendar);
        EXPECT_TRUE(f.Shown(f.c->watchToEarnCoin->SaleFighterPanel));
        EXPECT_FALSE(ControlSkin::OpenPanelSaleFighter);
    }
}

TEST(EndButtons, WhereTheInterstitialPacingRunsFollowsShowAdsBefore) {
    struct Case {
        int showAdsBefore;
        const char* button;
        bool pacing;
        bool backCheck;
    };
    const std::vector<Case> cases = {
        {0, "home", true, false}, {0, "replay", true, false}, {0, "next", true, false},
        {1, "home", false, true}, {1, "replay", false, false}, {1, "next", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.showAdsBefore << " " << k.button);
        EndFixture f;
        Store::SetInt("level_name", 1);
        watchtoEarnCoins& tunables = *f.c->watchToEarnCoin;
        tunables.ShowAdsBefore = k.showAdsBefore;
        tunables.LevelFirstShowAds = 1;
        tunables.LevelNextShowAds = 1;
        f.EndLevel(TypePlay::campaign, 0);
        // Cleared just before the press, so lines logged while the scene and the level were built
        // cannot be taken for the button's.
        f.w.ClearLog();
        const std::string button = k.button;
        if (button == "home") f.c->HomeBtn();
        if (button == "replay") f.c->Before_Replay_this_level();
        if (button == "next") f.c->Next_Level();
        EXPECT_EQ(f.w.LogContains("Level_name"), k.pacing);
        EXPECT_EQ(f.w.LogContains("ShowAdsOnBack"), k.backCheck);
        // Reads as (pacing or backCheck) ? 1 : 0: either route counts one, and a press that takes
        // neither leaves the counter at 0.
        EXPECT_EQ(Store::GetInt("ShowInterCount"), k.pacing || k.backCheck ? 1 : 0);
    }
}

TEST(EndButtons, ADirectBossFightStartsTheBossDisplayWithoutTheLevelStart) {
    EndFixture f;
    f.c->Campaign->SetActive(true);
    f.c->UIcontrol->formBoss->Open();
    f.c->UIcontrol->formBoss->showing_boss = 3;
    // A leftover time shows that the direct fight restarts the clock: it ends at 1 and not at 41,
    // as it would if the timer went on from the old value.
    f.c->time_level = 40;
    f.c->mang = 2;

    f.c->Khieuchienboss(2);
    EXPECT_EQ(f.c->typePlay, TypePlay::boss);
    EXPECT_FALSE(f.Shown(f.c->Campaign));
    EXPECT_FALSE(f.c->UIcontrol->formBoss->gameObject().activeSelf());
    EXPECT_FALSE(f.c->formCoinGem->gameObject().activeSelf());
    EXPECT_TRUE(f.c->formInGame->gameObject().activeSelf());
    FormParameterCampaign& display = *f.c->formParameterCampaign;
    EXPECT_TRUE(display.gameObject().activeSelf());
    EXPECT_TRUE(f.Shown(display.gridBoss));
    EXPECT_FALSE(f.Shown(display.gridCampaign));
    EXPECT_TRUE(f.c->is_check_time);
    EXPECT_TRUE(f.c->levelTimerRunning());
    EXPECT_EQ(f.c->time_level, 1);  // the new timer shows its first second at once
    // The fight is entered without choosing a campaign level, so this flag must stay down even
    // though the battle display and the timer are running.
    EXPECT_FALSE(f.c->ChosenLvCampaign);
}
