/*
 * Builds waves from the authored level tables in the real battle scene and checks their counts,
 * titles, formations and enemy looks. The local WaveFixture loads the foundation scene and then
 * the battle over it; it is a separate type from testing_support::WaveFixture. Build() picks a
 * mode and level and runs SinhWave(), after which the helpers read the tree under Lv. Several
 * tests change a table, a flag or a typed value first, and that has to happen before the build,
 * because the build is what reads it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/DeveloperSwitch.h"
#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/SetupColorToEnemy.h"
#include "battle/taothienthach.h"
#include "common/TestWorld.h"
#include "devtools/FormHackDailyChallenger.h"
#include "enemies/FormationKind.h"
#include "foundation/ObjectPool.h"
#include "foundation/PopupPaper.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"
#include "scene/BattleScene.h"
#include "scene/FoundationScene.h"
#include "screens/Controler_Alpha.h"
#include "screens/FormBoss.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The authored battle over the foundation's English text table, its level tables read.
struct WaveFixture {
    TestWorld w;
    PopupPaper* paper = nullptr;
    Done_GameController* c = nullptr;
    WaveFixture() {
        // The language is stored before the foundation scene is built, so the text table that the
        // titles are compared with is the English one.
        Store::SetInt("SetLanguage", 0);
        paper = scene::BuildFoundationScene(w.world()).popupPaper;
        c = &scene::BattleScene::Build(w.world(), paper);
        // Gives the scene time to read its level tables. The log is cleared afterwards, so
        // ExpectNoFault() judges only what a test does itself.
        w.StepSeconds(0.3);
        w.ClearLog();
    }
    Transform& level() { return c->Lv->transform(); }
    // Each table entry adds three children to its wave's container: title, spawner and formation.
    // Entry 1 of a wave therefore has its title at index 3 and its spawner at index 4, which is
    // where the 3 * entry below comes from.
    GameObject& child(int wave, int i) { return level().GetChild(wave)->GetChild(i)->gameObject(); }
    std::string title(int wave, int entry = 0) { return child(wave, 3 * entry).GetComponent<Text>()->text(); }
    EnemyLevel1_2* spawner(int wave, int entry = 0) { return child(wave, 3 * entry + 1).GetComponent<EnemyLevel1_2>(); }
    // Builds level `m` of `table` in mode `mode` with the campaign builder.
    void Build(ImportXML& table, TypePlay mode, int m) {
        c->typePlay = mode;
        c->mandangchon = m;
        c->SinhWave(table);
    }
    void ExpectNoFault() {
        // Warnings count as faults as well as errors, so a build that merely complains about its
        // tables fails too.
        for (const auto& line : w.log()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            EXPECT_NE(line.level, LogLevel::Warning) << line.text;
        }
    }
};

}  // namespace

TEST(WaveScene, EveryModeBuildsItsLevelFromTheAuthoredTablesWithoutAFault) {
    struct Case {
        const char* what;
        std::function<void(WaveFixture&)> build;
        // The expected number of containers, or -1 where the count is not checked.
        int waves;
    };
    const Case cases[] = {
        {"campaign level 1", [](WaveFixture& f) { f.Build(*f.c->thongtinwave, TypePlay::campaign, 0); }, 5},
        {"campaign level 60 hell", [](WaveFixture& f) {
             // Set before Build(), since the level is made during that call and a later change
             // would not reach it.
             f.c->difficulty = 2;
             f.Build(*f.c->thongtinwave, TypePlay::campaign, 59);
         }, 7},
        {"boss mode", [](WaveFixture& f) { f.Build(*f.c->Boss, TypePlay::boss, 3); }, 1},
        {"daily challenge", [](WaveFixture& f) { f.Build(*f.c->Boss, TypePlay::dailyChallengerFree, 22); }, 1},
        {"endless", [](WaveFixture& f) {
             // The endless table is shuffled first, and the waves are then built from the
             // resulting order.
             f.c->thongtinwave2->XepRanDom();
             f.c->SinhWaveEndLess(*f.c->thongtinwave2);
         }, 50},
        {"fighter trial", [](WaveFixture& f) {
             f.c->mandangchon = 0;
             f.c->SinhWaveTestFighter(*f.c->Xml_TestFighter);
         }, 5},
        {"wave test", [](WaveFixture& f) {
             f.c->mandangchon = 3;
             f.c->SinhWaveTest(*f.c->waveTest);
         }, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new scene for each case, so no mode sees the level, the mode or the log lines of the
        // one before.
        WaveFixture f;
        k.build(f);
        // Stops the case here when no level was built, because level() dereferences Lv.
        ASSERT_TRUE(f.c->Lv);
        if (k.waves > 0) {
            EXPECT_EQ(f.level().childCount(), k.waves);
        }
        EXPECT_TRUE(f.level().GetChild(0)->gameObject().activeSelf());
        f.ExpectNoFault();
        // Every look a spawner got names members its own groups hold.
        for (int wv = 0; wv < f.level().childCount(); ++wv) {
            Transform& container = *f.level().GetChild(wv);
            for (int i = 0; i < container.childCount(); ++i) {
                auto* s = container.GetChild(i)->gameObject().GetComponent<EnemyLevel1_2>();
                // Boss spawners and children without a spawner, such as titles and formations,
                // have no list of looks to check.
                if (!s || s->IsBossOnSpaw) continue;
                ASSERT_TRUE(s->instan && !s->instan->empty()) << "wave " << wv;
                for (const Point_Instantiate& p : *s->instan) {
                    // x and y are parallel lists read with the same index j, so a difference in
                    // length has to stop the test before the loop.
                    ASSERT_EQ(p.x.size(), p.y.size());
                    for (size_t j = 0; j < p.x.size(); ++j) {
                        // An assertion that stops, not one that carries on, because the next line
                        // uses p.y[j] as an index into s->k. The x value must then be below the
                        // entry found there.
                        ASSERT_LT(p.y[j], static_cast<int>(s->k.size())) << "wave " << wv;
                        EXPECT_LT(p.x[j], s->k[p.y[j]]) << "wave " << wv;
                    }
                }
            }
        }
    }
}

TEST(WaveTitles, NameTheLevelAndWaveOrTheBossByMode) {
    WaveFixture f;
    const PopupPaper& p = *f.paper;
    ASSERT_FALSE(p.WAVE.empty());
    // Boss mode takes its title from this choice and not from the arguments: a case below passes
    // boss 5 and still expects the name of boss 2.
    f.c->UIcontrol->formBoss->showing_boss = 2;
    struct Case {
        TypePlay mode;
        bool testFlight;
        int wave;
        int boss;  // -1: an enemy title
        std::string expected;
    };
    const std::string kept = "kept";
    // The level's word is spaced from its number like the shop's.
    const std::string level = p.Level.back() == ' ' ? p.Level : p.Level + " ";
    // Level index 6 is printed as 7 and wave index 0 as 1/12. In the campaign only the first wave
    // names the level; later ones show just the wave. A test flight replaces the first wave's
    // title, leaves later ones as they are, and does not write a boss title on the first wave at
    // all.
    const Case cases[] = {
        {TypePlay::campaign, false, 0, -1, level + "7 - " + p.WAVE + "1/12"},
        {TypePlay::campaign, false, 2, -1, p.WAVE + "3/12"},
        {TypePlay::campaign, false, 0, 5, level + "7 - " + p.WAVE + "1/12: " + p.NameBoss[5]},
        {TypePlay::campaign, false, 11, 5, p.WAVE + "12/12: " + p.NameBoss[5]},
        {TypePlay::boss, false, 0, -1, p.NameBoss[2]},
        {TypePlay::boss, false, 3, 5, p.NameBoss[2]},
        {TypePlay::campaign, true, 0, -1, p.TestFighter1},
        {TypePlay::campaign, true, 1, -1, p.WAVE + "2/12"},
        {TypePlay::campaign, true, 0, 5, kept},
    };
    Text& label = f.w.Create("Label").AddComponent<Text>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        f.c->typePlay = k.mode;
        ControlSkin::controlSkin->isTestSkin = k.testFlight;
        // Reset for each case, so a call that writes nothing leaves "kept" behind and can be told
        // from one that writes the same title as the case before.
        label.SetText(kept);
        if (k.boss < 0) f.c->SetName(label, 6, k.wave, 12);
        else f.c->SetNameBoss(label, 6, k.wave, 12, k.boss);
        EXPECT_EQ(label.text(), k.expected);
    }
}

TEST(WaveTitles, BuiltLevelsTitleTheirWavesAsTheirModeWants) {
    {
        WaveFixture f;
        f.Build(*f.c->thongtinwave, TypePlay::campaign, 3);  // level 4 ends with its boss
        const int W = f.level().childCount();
        const std::string& level = f.paper->Level;
        EXPECT_EQ(f.title(0), (level.back() == ' ' ? level : level + " ") + "4 - " + f.paper->WAVE + "1/" + std::to_string(W));
        const std::string last = f.title(W - 1);
        // Only the part before the colon is compared, which is the wave count. What follows is the
        // boss's name and is left to the test above.
        EXPECT_EQ(last.substr(0, last.find(':')), f.paper->WAVE + std::to_string(W) + "/" + std::to_string(W));
        EXPECT_TRUE(f.c->formParameterCampaign->gridCampaign->activeSelf());
        EXPECT_FALSE(f.c->formParameterCampaign->gridBoss->activeSelf());
    }
    {
        WaveFixture f;
        f.c->thongtinwave2->XepRanDom();
        f.c->SinhWaveEndLess(*f.c->thongtinwave2);
        const auto& e = *f.c->thongtinwave2->ENDLESSGHEP.basic[0];
        // An endless title gives the wave number without a total and adds the entry's own name.
        // The wave is found through e.ID, since the shuffle means that basic[0] need not be the
        // first wave.
        EXPECT_EQ(f.title(e.ID), f.paper->WAVE + std::to_string(e.ID + 1) + ": " + e.Name);
        // Endless waves start without Ready and Go.
        EXPECT_FALSE(f.child(0, 0).GetComponent<Controler_Alpha>()->Ready);
    }
}

TEST(WaveTitles, OnlyTheFirstWavesTitlesCallReadyAndGo) {
    WaveFixture f;
    ImportXML& T = *f.c->thongtinwave;
    ImportXML::InfoLevel& L = *T.infomationlevel[0];
    // A real copy of the entry, so setting its ID to 0 leaves the original alone. Wave 0 then has
    // two entries, which makes the six children expected below.
    auto second = std::make_shared<ImportXML::InfoLevel::Basic>(*L.basic[0]);
    second->ID = 0;
    L.basic.push_back(second);
    // The table keeps its entry count apart from the list, so the two have to be brought back into
    // step after the push.
    T.soluongbasic[0] = static_cast<int>(L.basic.size());
    f.Build(T, TypePlay::campaign, 0);

    Transform& first = *f.level().GetChild(0);
    ASSERT_EQ(first.childCount(), 6);
    for (int entry = 0; entry < 2; ++entry) {
        auto* readyGo = f.child(0, 3 * entry).GetComponent<Controler_Alpha>();
        EXPECT_EQ(readyGo->Ready.get(), T.Ready.get());
        EXPECT_EQ(readyGo->Go.get(), T.Go.get());
    }
    for (int wave = 1; wave < f.level().childCount(); ++wave) {
        // A container that no table entry filled has no title to look at.
        if (f.level().GetChild(wave)->childCount() == 0) continue;
        EXPECT_FALSE(f.child(wave, 0).GetComponent<Controler_Alpha>()->Ready) << wave;
    }

    // Shown, the title calls the fly-in at once, Ready after 1.5 s and Go a second later.
    f.child(0, 0).SetActive(true);
    EXPECT_TRUE(f.c->fly2->isPlaying());
    f.w.StepSeconds(1.45);
    EXPECT_FALSE(T.Ready->isPlaying());
    f.w.StepSeconds(0.1);
    EXPECT_TRUE(T.Ready->isPlaying());
    EXPECT_FALSE(T.Go->isPlaying());
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(T.Go->isPlaying());

    // Back in the pool the title forgets them, so its next wave starts silent.
    ObjectPool::Recycle(&f.child(0, 3));
    ObjectPool::Recycle(&f.child(0, 0));
    // A missing title template gives null here, which the assertion below reports instead of the
    // test crashing.
    auto* recycled = T.Title ? ObjectPool::GetPooled(T.Title.get()).front()->GetComponent<Controler_Alpha>() : nullptr;
    ASSERT_TRUE(recycled);
    EXPECT_FALSE(recycled->Ready);
    EXPECT_FALSE(recycled->Go);
}

TEST(FormationBinding, FindsTheComponentOfItsNumberAndKeepsTheLastForOtherNumbers) {
    WaveFixture f;
    EXPECT_EQ(f.c->interfaceWave(0, nullptr), nullptr);
    GameObject& formation = f.w.Create("Formation");
    auto& five = formation.AddComponent<Type5>();
    formation.AddComponent<Type30>();
    EXPECT_EQ(f.c->interfaceWave(5, &formation), &five);
    // 0, 51 and -1 are not numbers of a formation kind, so the call returns the binding made just
    // before, the Type5 component.
    for (int a : {0, 51, -1}) EXPECT_EQ(f.c->interfaceWave(a, &formation), &five) << a;
    EXPECT_EQ(f.c->thisWave.get(), &five);
    EXPECT_EQ(f.c->interfaceWave(30, &formation)->TypeNumber(), 30);
    // 7 is a kind number, but this object carries no such component. The result is null and not
    // the previous binding, so a caller has to check it.
    EXPECT_EQ(f.c->interfaceWave(7, &formation), nullptr);
}

TEST(FormationBinding, AWaveWithoutItsFormationIsLoggedAndNeverRetimesThePreviousOne) {
    WaveFixture f;
    ImportXML& T = *f.c->thongtinwave;
    ImportXML::InfoLevel& L = *T.infomationlevel[0];
    ASSERT_GE(L.basic.size(), 3u);
    // Clearing all run times first means that 7, 9 and 11 can each come from one entry only.
    for (auto& e : L.basic) e->timeRun = 0;
    L.basic[0]->timeRun = 7;
    L.basic[0]->TypeOfWave = 5;
    L.basic[1]->TypeOfWave = 0;  // the boss entrance: no formation kind
    L.basic[1]->timeRun = 9;
    L.basic[2]->TypeOfWave = 6;
    L.basic[2]->timeRun = 11;
    // A template of kind 6 that carries another kind's formation.
    GameObject& wrong = f.w.Create("Type6 wrong");
    wrong.SetActive(false);
    wrong.AddComponent<Type8>();
    // The entry asks for kind 6 but gets a template with a Type8 component, so the lookup in the
    // spawned copy fails.
    T.typeMoveEnemy[6] = &wrong;
    f.Build(T, TypePlay::campaign, 0);

    // Finds the container whose index equals the entry's ID and reads its formation, child 2. The
    // result is -1 when there is no such container, which matches none of the expected times.
    auto timeOf = [&](int id) {
        for (int w = 0; w < f.level().childCount(); ++w)
            if (L.basic[id]->ID == w) return f.child(w, 2).GetComponent<LV1_W1_ALL>()->timerun;
        return -1.0f;
    };
    // Still 7 after the two entries without a matching formation. Had either of them reused the
    // previous binding, this would read 9 or 11.
    EXPECT_FLOAT_EQ(timeOf(0), 7);
    // Left at its template's run time, not given the entry's.
    EXPECT_FLOAT_EQ(timeOf(2), wrong.GetComponent<LV1_W1_ALL>()->timerun);
    EXPECT_TRUE(f.w.LogContains("carries no formation of kind 0; its run time is not set"));
    EXPECT_TRUE(f.w.LogContains("\"Type6 wrong(Clone)\" carries no formation of kind 6"));
}

TEST(EnemyLooks, CampaignWavesShareTheirLevelsLooksAndMeteoritesTakeTheirs) {
    WaveFixture f;
    ASSERT_TRUE(f.c->instantSetupColor);
    // The controller works on its own instance of the colour setup, so changes made during play do
    // not reach the authored one.
    EXPECT_NE(f.c->instantSetupColor.get(), f.c->setupColor.get());
    f.Build(*f.c->thongtinwave, TypePlay::campaign, 5);
    int enemies = 0, meteorites = 0;
    for (int w = 0; w < f.level().childCount(); ++w) {
        const XEPCHUAN& x = f.c->instantSetupColor->eachLevel[5].Wave[w];
        GameObject& spawner = f.child(w, 1);
        if (auto* s = spawner.GetComponent<EnemyLevel1_2>(); s && !s->IsBossOnSpaw) {
            // This compares pointers, not contents: the spawner has to share the level's list
            // instead of holding an equal copy.
            EXPECT_EQ(s->instan, x.CachXepEnemy) << w;
            EXPECT_EQ(s->saukhino, x.SetToEgg) << w;
            ++enemies;
        }
        if (auto* s = spawner.GetComponent<taothienthach>()) {
            EXPECT_EQ(s->SetColor.type_enemy, x.SetToMeteorite.type_enemy) << w;
            EXPECT_EQ(s->SetEgg.mySkinName, x.SetToMeteoriteIfEgg.mySkinName) << w;
            ++meteorites;
        }
    }
    // Without these two counts the test would also pass on a level where no spawner matched and
    // the loop checked nothing.
    EXPECT_GT(enemies, 0);
    EXPECT_GT(meteorites, 0);
}

TEST(EnemyLooks, AnEggWaveWearsACopyInTheEggLookAndLeavesTheKindsLooksAlone) {
    WaveFixture f;
    GameObject& spawnerObject = *ObjectPool::Spawn(f.c->thongtinwave->Taoga.get(), nullptr, true);
    auto& s = *spawnerObject.GetComponent<EnemyLevel1_2>();
    const auto kind = f.c->xepmau[9].CachXepEnemy;
    ASSERT_TRUE(kind && !kind->empty());
    // Copied by value, because kind points to the live list and would show any change on both
    // sides of the comparison.
    const std::vector<Point_Instantiate> before = *kind;

    f.c->SetSkinToEnemy(s, 0);
    // Number 0 stands for no looks, so the spawner's list stays unset.
    EXPECT_FALSE(s.instan);
    f.c->SetSkinToEnemy(s, 9);
    EXPECT_EQ(s.instan, kind);

    s.istrung = true;
    // Cleared so that the next check proves the egg path filled it. The kind's own list goes
    // there, while instan gets a separate copy dressed as eggs.
    s.saukhino = nullptr;
    f.c->SetSkinToEnemy(s, 9);
    EXPECT_EQ(s.saukhino, kind);
    ASSERT_TRUE(s.instan);
    ASSERT_NE(s.instan, kind);
    ASSERT_EQ(s.instan->size(), kind->size());
    for (size_t i = 0; i < kind->size(); ++i) {
        const Point_Instantiate& egg = (*s.instan)[i];
        EXPECT_EQ(egg.type_enemy, s.egg_example.type_enemy);
        EXPECT_EQ(egg.animationName, s.egg_example.animationName);
        EXPECT_EQ(egg.mySkinName, s.egg_example.mySkinName);
        // Only the look is replaced. Positions and explosion type still come from the kind, and
        // the last two checks of the loop show that the kind's own entries did not change.
        EXPECT_EQ(egg.x, (*kind)[i].x);
        EXPECT_EQ(egg.y, (*kind)[i].y);
        EXPECT_EQ(egg.TypeExplosion, (*kind)[i].TypeExplosion);
        EXPECT_EQ((*kind)[i].type_enemy, before[i].type_enemy);
        EXPECT_EQ((*kind)[i].mySkinName, before[i].mySkinName);
    }
}

TEST(DailyBoss, NamesTheBossAndTakesATypedDifficultyOnlyWithinTheTables) {
    if constexpr (!DeveloperSwitch::enabled()) GTEST_SKIP() << "the typed boss comes from a developer form";
    struct Case {
        const char* typed;
        int expected;
    };
    // Text that is not a number, an empty field and a negative number all give 0, and 99 is held
    // to 9. Only 5, which lies inside the range, is taken as typed.
    const Case cases[] = {{"abc", 0}, {"-4", 0}, {"99", 9}, {"5", 5}, {"", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        WaveFixture f;
        Store::SetInt("HackChosenBoss", 1);
        Store::SetInt("level_name", 60);
        // Typed before the build, because the spawner's difficulty is settled while the wave is
        // made.
        f.c->formHackDailyChallenger->difficult->SetText(k.typed);
        f.Build(*f.c->Boss, TypePlay::dailyChallengerFree, 22);
        // The boss comes from the table entry of day index 22, so the names below follow the table
        // and not a fixed number.
        const int id = f.c->Boss->infomationlevel[22]->Boss[0]->ID_BOSS;
        EXPECT_EQ(f.spawner(0)->dokhoBoss, k.expected);
        EXPECT_EQ(f.title(0), f.paper->NameBoss[id]);
        EXPECT_EQ(f.c->formParameterCampaign->txtModeBoss->text(),
                  "<color=\"#00D2D9\">" + f.paper->NameBossInGame + "</color>" + f.paper->NameBoss[id]);
        // The reward text holds more than the name, so the check looks for the name anywhere
        // inside it.
        EXPECT_NE(f.c->formVictoryChallenger->yourReward->text().find(f.paper->NameBoss[id]), std::string::npos);
        EXPECT_TRUE(f.c->formParameterCampaign->gridBoss->activeSelf());
    }
}
