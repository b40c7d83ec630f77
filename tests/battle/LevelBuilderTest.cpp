/*
 * Builds levels from small in-memory tables and checks the object tree, the values carried by its
 * spawners and the values written back into the table entries. One fixture serves the campaign
 * builder, and a templated one serves the endless and test builders with their shared entry types.
 * A test picks a level, fills its entries, runs one builder on the controller c and then reads the
 * tree under c->Lv. Level() has to come before the entries, because it replaces the level's slot
 * and selects the level on the controller. Except in endless mode, the per-level counts have to
 * agree with the entry vectors before the build starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/EnemyLevel2.h"
#include "battle/taothienthach.h"
#include "enemies/BOSS.h"
#include "enemies/Canhbao.h"
#include "enemies/FormationKind.h"
#include "enemies/Type_Of_Wave.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "leveldata/Level_Of_Difficulty.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "screens/FormDailyChalenger.h"

using namespace platform;
using EnemyEntry = ImportXML::InfoLevel::Basic;
using RockEntry = ImportXML::InfoLevel::Meteorite;

namespace {

// A campaign table of one level over bare templates, with presets of factor one.
struct BuilderFixture : testing_support::BattleFixture {
    ImportXML* table = nullptr;
    // Templates are left inactive, which is also the state the tests expect of copies that no
    // builder has woken.
    BuilderFixture() {
        World& world = w.world();
        GameObject& tableObject = world.CreateObject("Table");
        tableObject.SetActive(false);
        table = &tableObject.AddComponent<ImportXML>();
        table->parentLV = &world.CreateObject("Parent");
        table->parentWave = &world.CreateObject("Wave");
        table->parentWave->AddComponent<EnemyLevel2>();
        table->Title = &world.CreateObject("Title");
        table->Taoga = &world.CreateObject("Taoga");
        table->Taoga->AddComponent<EnemyLevel1_2>();
        table->TaoThienthach = &world.CreateObject("TaoThienthach");
        table->TaoThienthach->AddComponent<taothienthach>();
        // Kinds run from 1 to 50 and index the vector directly, so it needs 51 slots and slot 0
        // stays empty.
        table->typeMoveEnemy.resize(51);
        for (int kind = 1; kind <= 50; ++kind) {
            table->typeMoveEnemy[kind] = &world.CreateObject("Type" + std::to_string(kind));
            table->typeMoveEnemy[kind]->SetActive(false);
        }
        // Five groups of five make 25 members per kind. That lies in the 22 to 31 range where
        // DiveTimingFollowsTheFormationsEnemyCount expects a factor of 1.0.
        table->countenemy.resize(51, ImportXML::Count{{5, 5, 5, 5, 5}});
        for (auto* t : {table->parentLV.get(), table->parentWave.get(), table->Title.get(), table->Taoga.get(),
                        table->TaoThienthach.get()})
            t->SetActive(false);

        // The scene's presets, set to factor one.
        if (!Level_Of_Difficulty::Curent) world.CreateObject("Presets").AddComponent<Level_Of_Difficulty>();
        // The presets are reached through a static pointer, so they are rewritten for each
        // fixture. Otherwise factors changed by one test, such as entry 1 in the preset scaling
        // test, could carry over into the next.
        Level_Of_Difficulty& presets = *Level_Of_Difficulty::Curent;
        for (auto& p : presets.eachDifficulty) {
            // The thirteen and nine factors are matched to the preset's fields by position, so
            // reordering those fields changes what these lists mean without a compile error.
            p.difficultyBasic = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
            p.difficultyMeteorite = {1, 1, 1, 1, 1, 1, 1, 1, 1};
            p.difficultyBoss.dokhoBoss = 2;
        }
        c->parent_of_level_map = &world.CreateObject("Map").transform();
    }
    // Growing the vector keeps earlier levels, and since levels are held by shared pointer, a
    // reference returned earlier stays valid when a later call reallocates. Calling this again for
    // the same m drops the old entries but leaves their counts until the next Add call.
    ImportXML::InfoLevel& Level(int m, int waves) {
        table->infomationlevel.resize(std::max<size_t>(table->infomationlevel.size(), m + 1));
        table->infomationlevel[m] = std::make_shared<ImportXML::InfoLevel>();
        table->countWaveEachLV[m] = waves;
        c->mandangchon = m;
        return *table->infomationlevel[m];
    }
    // The id is the zero-based container the entry is built into; several entries may share one.
    // The returned pointer shares the table's entry, so a test can read what the builder wrote
    // into it. Pass the same m that L came from, or the count lands on another level.
    std::shared_ptr<EnemyEntry> AddBasic(ImportXML::InfoLevel& L, int m, int id, int kind = 1) {
        auto e = std::make_shared<EnemyEntry>();
        e->ID = id;
        e->TypeOfWave = kind;
        L.basic.push_back(e);
        table->soluongbasic[m] = static_cast<int>(L.basic.size());
        return e;
    }
    std::shared_ptr<RockEntry> AddMeteorite(ImportXML::InfoLevel& L, int m, int id) {
        auto e = std::make_shared<RockEntry>();
        e->ID = id;
        // Entries start as rocks; tests that need an egg wave clear this before building.
        e->isRock = true;
        L.meteorite.push_back(e);
        table->soluongmeterite[m] = static_cast<int>(L.meteorite.size());
        return e;
    }
};

}  // namespace

TEST(LevelBuilder, BuildsTitleSpawnerAndFormationPerEntryAndWakesOnlyTheFirstContainer) {
    BuilderFixture f;
    auto& L = f.Level(0, 3);
    auto enemy = f.AddBasic(L, 0, 0);
    f.AddMeteorite(L, 0, 1);
    f.c->SinhWave(*f.table);

    ASSERT_TRUE(f.c->Lv);
    EXPECT_EQ(f.c->Lv->name(), "Parent(Clone)");
    Transform& level = f.c->Lv->transform();
    ASSERT_EQ(level.childCount(), 3);
    Transform& first = *level.GetChild(0);
    // An enemy entry adds three children in a fixed order: title, spawner, formation. A meteorite
    // entry adds a title and a spawner, hence two children in the second container.
    ASSERT_EQ(first.childCount(), 3);
    EXPECT_EQ(first.GetChild(0)->gameObject().name(), "Title(Clone)");
    EXPECT_TRUE(first.GetChild(1)->gameObject().GetComponent<EnemyLevel1_2>());
    EXPECT_EQ(first.GetChild(2)->gameObject().name(), "Type1(Clone)");
    Transform& second = *level.GetChild(1);
    ASSERT_EQ(second.childCount(), 2);
    auto* rocks = second.GetChild(1)->gameObject().GetComponent<taothienthach>();
    ASSERT_TRUE(rocks);
    EXPECT_FALSE(rocks->isEndLevel);
    // The level has three waves but no entry with ID 2, so the last container exists and stays
    // empty.
    EXPECT_EQ(level.GetChild(2)->childCount(), 0);

    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(first.gameObject().GetComponent<EnemyLevel2>()->khoangtrong, 1.0f);
    for (int w = 1; w < 3; ++w) EXPECT_FALSE(level.GetChild(w)->gameObject().activeSelf());
    // Waking the first container does not wake its contents: the children's own active flags stay
    // off there too.
    for (int w = 0; w < 3; ++w)
        for (int i = 0; i < level.GetChild(w)->childCount(); ++i)
            EXPECT_FALSE(level.GetChild(w)->GetChild(i)->gameObject().activeSelf()) << w << "/" << i;

    EXPECT_FLOAT_EQ(enemy->xacSuatRaQua, 90);
    EXPECT_FLOAT_EQ(enemy->xacSuatRaBP, 90);
    // The spawner refers to the entry's own present data instead of a copy, so later changes to
    // that entry reach the spawner.
    EXPECT_EQ(rocks->xaxsuat_raqua.get(), &L.meteorite[0]->mypresent);
}

TEST(LevelBuilder, ALevelWithoutWavesWakesNoEarlierLevelsContainer) {
    BuilderFixture f;
    // One parent and two containers are pooled, just enough for the first level's two waves.
    ObjectPool::CreatePool(f.table->parentLV.get(), 1);
    ObjectPool::CreatePool(f.table->parentWave.get(), 2);
    f.AddBasic(f.Level(0, 2), 0, 0);
    f.c->SinhWave(*f.table);
    // The container is held separately because the second build may change the controller's list,
    // and the check below needs the same object.
    Ref<GameObject> earlier = f.c->ParentWave[0];
    f.c->Disable_levelmap();
    ASSERT_FALSE(earlier->activeSelf());

    // With no waves there is no first container to wake. A builder that woke ParentWave[0]
    // regardless could reactivate the container left from the previous level.
    f.Level(1, 0);
    f.c->SinhWave(*f.table);
    EXPECT_FALSE(earlier->activeSelf());
}

TEST(LevelBuilder, TunesFormationKindNineAtTheFirstLevel) {
    BuilderFixture f;
    auto& L = f.Level(0, 1);
    // The entry keeps its default bullet and dive values, so the numbers below come from the
    // builder. Part of the tuning is written into the entry, the boom and chase factors onto the
    // controller.
    auto e = f.AddBasic(L, 0, 0, 9);
    f.c->SinhWave(*f.table);
    EXPECT_EQ(e->veloboom.max, 20);
    EXPECT_FLOAT_EQ(e->veloboom.speed, -1.32f);
    EXPECT_FLOAT_EQ(f.c->hesoBoom, 1.5f);
    EXPECT_FLOAT_EQ(f.c->heSoDuoi, 1.0f);
    EXPECT_FLOAT_EQ(e->findAndKill.waitForFly, 1.14f);
}

TEST(LevelBuilder, TunesDropChancesSpikesAndHealthByLevelBand) {
    struct Drops {
        int m;
        float drop, special;  // special -1: the controller's xSBP
    };
    // m is zero-based, so 0, 3, 5, 20 and 21 are the first, fourth, sixth, twenty-first and
    // twenty-second levels. From m = 5 on, the special chance is the controller's 33, a value that
    // no fixed band here uses.
    for (const Drops& k : {Drops{0, 90, 90}, Drops{3, 60, 50}, Drops{5, 48, -1}, Drops{20, 40, -1}, Drops{21, 40, -1}}) {
        BuilderFixture f;
        f.c->xSBP = 33;
        auto& L = f.Level(k.m, 1);
        auto e = f.AddBasic(L, k.m, 0);
        f.c->SinhWave(*f.table);
        EXPECT_FLOAT_EQ(e->xacSuatRaQua, k.drop) << k.m;
        EXPECT_FLOAT_EQ(e->xacSuatRaBP, k.special < 0 ? 33.0f : k.special) << k.m;
    }
    {
        BuilderFixture f;
        auto& L = f.Level(40, 1);
        std::vector<std::shared_ptr<EnemyEntry>> entries;
        // All thirteen entries share container 0 and start at 3, so their position in the table is
        // what separates the expected 6, 8 and 10.
        for (int i = 0; i < 13; ++i) {
            entries.push_back(f.AddBasic(L, 40, 0));
            entries.back()->soluonggai = 3;
        }
        f.c->SinhWave(*f.table);
        EXPECT_EQ(entries[0]->soluonggai, 6);
        EXPECT_EQ(entries[4]->soluonggai, 8);
        EXPECT_EQ(entries[9]->soluonggai, 10);
        EXPECT_EQ(entries[12]->soluonggai, 3) << "from the eleventh entry on the table's value stays";
    }
    {
        BuilderFixture f;
        auto& L = f.Level(20, 1);
        // Both entries start from the same default health, so 43 against 66 is the result of
        // tuning and not of the input.
        auto egg = f.AddBasic(L, 20, 0);
        egg->istrung = true;
        auto plain = f.AddBasic(L, 20, 0);
        f.c->SinhWave(*f.table);
        EXPECT_EQ(egg->health, 43);
        EXPECT_EQ(plain->health, 66);
    }
}

TEST(LevelBuilder, DiveTimingFollowsTheFormationsEnemyCount) {
    struct Case {
        int members;
        float n;
    };
    // The pairs sit on both sides of each step: up to 21 members give 0.95, 22 to 31 give 1.0, and
    // 32 or more give 1.1. For 21 members the wait is 0.95 * 1.85 = 1.7575 and the spacing 0.95 *
    // 2.75 = 2.6125.
    for (const Case& k : {Case{21, 0.95f}, Case{22, 1.0f}, Case{31, 1.0f}, Case{32, 1.1f}}) {
        BuilderFixture f;
        // A single group replaces the fixture's five, so the formation's size is exactly the
        // case's number.
        f.table->countenemy[7].moinhom = {k.members};
        auto& L = f.Level(5, 1);
        auto e = f.AddBasic(L, 5, 0, 7);
        e->findAndKill.typeOfFindPlayer = 1;
        f.c->SinhWave(*f.table);
        EXPECT_FLOAT_EQ(f.c->HesoSoluongEnemy, k.n) << k.members;
        EXPECT_NEAR(e->findAndKill.waitForFly, k.n * 1.85f, 1e-5) << k.members;
        EXPECT_NEAR(e->findAndKill.timespace, k.n * 2.75f, 1e-5) << k.members;
    }
}

TEST(LevelBuilder, TunesMeteoritesFromTheFifthLevelOn) {
    {
        BuilderFixture f;
        auto& L = f.Level(3, 1);
        auto rock = f.AddMeteorite(L, 3, 0);
        rock->health = 7;
        rock->timeOnturn = 5;
        f.c->SinhWave(*f.table);
        EXPECT_EQ(rock->health, 7) << "levels 1 to 4 keep their meteorites";
        // The early levels' exemption covers health but not the turn time, which is still raised
        // from 5 to 20.
        EXPECT_FLOAT_EQ(rock->timeOnturn, 20);
    }
    BuilderFixture f;
    f.c->xSBP = 33;
    // Seven waves are needed because the last entry below has ID 6.
    auto& L = f.Level(10, 7);
    auto egg = f.AddMeteorite(L, 10, 0);
    egg->isRock = false;
    auto fifth = f.AddMeteorite(L, 10, 5);
    auto sixth = f.AddMeteorite(L, 10, 6);
    f.c->SinhWave(*f.table);
    // The screen ratio is read from the controller, so the expected fire rates follow whatever
    // ratio is in force.
    const float h = Done_GameController::heSoTiLeManHinh;
    // Container 5 has its wave term reduced by 0.9 and container 6 does not. Before the common
    // scaling this gives 0.6 - 0.007 * 9.5 = 0.5335 here and 0.6 - 0.007 * 11 = 0.523 for the next
    // one.
    EXPECT_NEAR(fifth->fireRate, (0.6f - 0.007f * (5.0f + 0.9f * 5.0f)) * 0.44f * h / 0.9f, 1e-5);
    EXPECT_NEAR(sixth->fireRate, (0.6f - 0.007f * (5.0f + 6.0f)) * 0.44f * h / 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(sixth->kmin, 0.45f);
    EXPECT_EQ(egg->health, 80);
    EXPECT_TRUE(egg->veloboom.israndom);
    EXPECT_NEAR(egg->veloboom.fireRate, -0.1f, 1e-5);
    EXPECT_EQ(egg->veloboom.max, 6);
    EXPECT_FLOAT_EQ(egg->xacSuatRaQua, 60);
    EXPECT_FLOAT_EQ(egg->xacSuatRaBP, 33);
}

TEST(LevelBuilder, ScalesHandWrittenEntriesByThePresetAndTimesTheirFormations) {
    struct Case {
        int m;
        bool randomCopied;  // the plain-fire switch is copied on levels 2 and 3 only
        float eggSpeed;     // the egg-bullet speed is cut from level 42 on
    };
    for (const Case& k : {Case{1, true, -4.0f}, Case{41, false, -3.2f}}) {
        SCOPED_TRACE(k.m);
        BuilderFixture f;
        // Selects preset entry 1, the one changed below; the other entries keep factor one.
        f.c->difficulty = 1;
        EachDifficulty& p = Level_Of_Difficulty::Curent->eachDifficulty[1];
        p.difficultyBasic = {2, 3, 0.5f, 4, 1.5f, 2.5f, 2, 1.5f, 2, 3, 0.25f, 0.75f, 1.25f};
        p.difficultyMeteorite = {2, 0.5f, 3, 2, 4, 1.5f, 2, 3, 2};
        // These two templates get a real formation component, because the test reads back the run
        // time that the builder hands to it.
        AddFormationKind(*f.table->typeMoveEnemy[31], 31);
        AddFormationKind(*f.table->typeMoveEnemy[5], 5);
        auto& L = f.Level(k.m, 1);
        auto e = f.AddBasic(L, k.m, 0, 31);
        e->isWriteByInspector = true;
        e->health = 50;
        e->soluonggai = 3;
        e->mutibullet.wayNum = 2;
        // Filled by position. The checks below trace -2 to the speed, 4 and 5 to min and max, 8 to
        // the delay and the following 2 to the fire rate.
        e->veloboom = {-2, true, false, 4, 5, 8, 2, false, 0};
        e->typeOption = 1;
        auto carried = f.AddBasic(L, k.m, 0, 5);
        carried->isWriteByInspector = true;
        carried->typeOption = 7;  // no run time of its own
        auto egg = f.AddMeteorite(L, k.m, 0);
        egg->isWriteByInspector = true;
        egg->isRock = false;
        egg->istrung = true;
        egg->health = 10;
        egg->healthOfEgg = 4;
        egg->kmin = 0.2f;
        egg->typeElectric = 1;
        egg->veloboom = {-2, true, true, 1, 2, 0, 0, false, 0};
        f.c->SinhWave(*f.table);

        Transform& wave = *f.c->Lv->transform().GetChild(0);
        // All three entries have ID 0 and are built in order into one container: children 0 to 2
        // for the first enemy, 3 to 5 for the second, 6 and 7 for the meteorite. The indices used
        // below depend on this.
        ASSERT_EQ(wave.childCount(), 8);
        auto& s = *wave.GetChild(1)->gameObject().GetComponent<EnemyLevel1_2>();
        // 50 * 2 from the preset * 0.7 = 70.
        EXPECT_EQ(s.health, 70) << "kinds 31 and 32 take 0.7 of the health";
        // At m = 1 this is 110 * 1.5 = 165, at m = 41 it is 510 * 1.5 = 765.
        EXPECT_EQ(s.score, static_cast<int>((100 + 10 * k.m) * 1.5f));
        // The score is written back to the entry, whereas the scaled bullet values go to the
        // spawner alone. The entry's min stays 4 while the spawner has 4 * 2 = 8, so a second
        // build would not scale that value twice.
        EXPECT_EQ(e->score, s.score);
        EXPECT_EQ(s.soluongGai, 6);
        EXPECT_EQ(s.wayNum, 6);
        EXPECT_FLOAT_EQ(s.min, 8);
        EXPECT_FLOAT_EQ(s.max, 15);
        // The last three factors apply here: 8 * 0.25 = 2 for the delay, 2 * 0.75 = 1.5 for the
        // fire rate and -2 * 1.25 = -2.5 for the speed.
        EXPECT_FLOAT_EQ(s.delay, 2);
        EXPECT_FLOAT_EQ(s.firerate, 1.5f);
        EXPECT_FLOAT_EQ(s.speed, -2.5f);
        EXPECT_EQ(s.israndom, k.randomCopied);
        EXPECT_FLOAT_EQ(e->veloboom.min, 4) << "a hand-written entry keeps its own values";

        // Option 1 runs shorter as levels rise: 7.9 at m = 1 and 3.9 at m = 41.
        const float run = 8 - 0.1f * k.m;
        EXPECT_FLOAT_EQ(e->timeRun, run);
        EXPECT_FLOAT_EQ(wave.GetChild(2)->gameObject().GetComponent<LV1_W1_ALL>()->timerun, run);
        // The borrowed run time reaches the formation but not the entry, which keeps 0. This makes
        // the order of the entries matter.
        EXPECT_FLOAT_EQ(carried->timeRun, 0);
        EXPECT_FLOAT_EQ(wave.GetChild(5)->gameObject().GetComponent<LV1_W1_ALL>()->timerun, run)
            << "an option without a run time takes the previous entry's";

        auto& rocks = *wave.GetChild(7)->gameObject().GetComponent<taothienthach>();
        EXPECT_EQ(rocks.health_of_rock, 8);
        EXPECT_EQ(rocks.HealthOfEgg, 20);
        // The entry's delay is 0, so the 10 cannot be a scaled input; the builder supplies it.
        EXPECT_FLOAT_EQ(rocks.delay, 10);
        EXPECT_FLOAT_EQ(rocks.kmin, 0.4f);
        EXPECT_FLOAT_EQ(rocks.min, 2);
        EXPECT_FLOAT_EQ(rocks.max, 6);
        // -2 doubled by the preset gives -4; at m = 41 a further 0.8 brings it to -3.2.
        EXPECT_FLOAT_EQ(rocks.speed, k.eggSpeed);
        EXPECT_FALSE(rocks.israndom || rocks.isall) << "lightning egg waves fire no plain shots";
    }
}

TEST(LevelBuilder, BossDifficultyByMode) {
    struct Case {
        TypePlay mode;
        int levelName;  // -1: no key
        FormDailyChalenger::TypeResult result;
        int m, boss, expected;
    };
    // The two campaign cases differ only in m and show a step between 29 and 30 for boss 16. The
    // expected 2 is the fixture's preset difficulty, while 0, 1, 5 and 9 come from other rules.
    const Case cases[] = {
        {TypePlay::dailyChallengerFree, -1, FormDailyChalenger::TypeResult::free, 0, 0, 0},
        {TypePlay::dailyChallengerFree, 60, FormDailyChalenger::TypeResult::free, 0, 0, 9},
        {TypePlay::dailyChallengerPaid, 20, FormDailyChalenger::TypeResult::x2, 0, 0, 1},
        {TypePlay::campaign, -1, FormDailyChalenger::TypeResult::free, 30, 16, 5},
        {TypePlay::campaign, -1, FormDailyChalenger::TypeResult::free, 29, 16, 2},
        {TypePlay::boss, -1, FormDailyChalenger::TypeResult::free, 30, 15, 2},
    };
    BuilderFixture f;
    for (const Case& k : cases) {
        // One fixture serves all cases, so the key has to be set or removed every time; otherwise
        // the 20 stored by the paid case would still be there for the campaign cases.
        if (k.levelName < 0) Store::DeleteKey("level_name");
        else Store::SetInt("level_name", k.levelName);
        f.c->typePlay = k.mode;
        f.c->formDailyChalenger->typeResult = k.result;
        EXPECT_EQ(f.c->BossDifficulty(k.m, k.boss), k.expected) << static_cast<int>(k.mode) << " " << k.m;
    }
}

namespace {

// A formation that remembers what it was timed with.
class TimedFormation : public platform::Behaviour<TimedFormation>, public Type_Of_Wave {
public:
    // The values of -1 show that SetTime was not called, since the enemies built here carry 7, 1
    // and 2.
    float timeRun = -1;
    int typeElectric = -1, typeOption = -1;
    void SetTime(float run, int electric, int option) override {
        timeRun = run;
        typeElectric = electric;
        typeOption = option;
    }
    // Matches slot 1 of the formation table, where the fixture puts this component.
    int TypeNumber() const override { return 1; }
};

// The endless and test readers' tables over bare templates; kind 1 carries a timed formation,
// kind 2 a boss entrance.
template <class Reader>
struct ReaderFixture : testing_support::BattleFixture {
    Reader* table = nullptr;
    ReaderFixture() {
        World& world = w.world();
        GameObject& tableObject = world.CreateObject("Table");
        tableObject.SetActive(false);
        table = &tableObject.template AddComponent<Reader>();
        auto bare = [&](const std::string& name) {
            GameObject* o = &world.CreateObject(name);
            o->SetActive(false);
            return o;
        };
        table->parentLV = bare("Parent");
        table->parentWave = bare("Wave");
        table->parentWave->template AddComponent<EnemyLevel2>();
        table->Title = bare("Title");
        table->Taoga = bare("Taoga");
        table->Taoga->template AddComponent<EnemyLevel1_2>();
        table->TaoThienthach = bare("TaoThienthach");
        table->TaoThienthach->template AddComponent<taothienthach>();
        // In these readers the formation table is reached through a pointer and resized in place.
        // Slot 0 stays empty because kinds start at 1.
        table->typeMoveEnemy->resize(3);
        (*table->typeMoveEnemy)[1] = bare("Type1");
        (*table->typeMoveEnemy)[1]->template AddComponent<TimedFormation>();
        (*table->typeMoveEnemy)[2] = bare("Type2");
        (*table->typeMoveEnemy)[2]->template AddComponent<BOSS>();
        for (auto& row : *table->countenemy) row.moinhom = {5, 5};
        (*table->countenemy)[39].moinhom = {1};
        (*table->waveBoss)[0].timeRun = 4;
        // The 4 set just above is the run time that the boss entrance is expected to receive as
        // timerun1.
        table->BossDone->resize(1);
        c->parent_of_level_map = &world.CreateObject("Map").transform();
        c->canhbao = &world.CreateObject("Warning").template AddComponent<Canhbao>();
    }
    // Level m of the test tables, its entries counted as the reader counts them.
    InfoLevel& Level(int m, int waves) {
        // Does not touch the entry counts; the vectors are assigned whole afterwards, so Count has
        // to run between filling them and building.
        table->infomationlevel.resize(std::max<size_t>(table->infomationlevel.size(), m + 1));
        table->infomationlevel[m] = std::make_shared<InfoLevel>();
        table->countWaveEachLV[m] = waves;
        c->mandangchon = m;
        return *table->infomationlevel[m];
    }
    static void Count(Reader& T, InfoLevel& L, int m) {
        T.soluongbasic[m] = static_cast<int>(L.basic.size());
        T.soluongmeterite[m] = static_cast<int>(L.meteorite.size());
        T.soluongBoss[m] = static_cast<int>(L.Boss.size());
    }
};

std::shared_ptr<Basic> Enemy(int id, int kind = 1) {
    auto e = std::make_shared<Basic>();
    e->ID = id;
    e->TypeOfWave = kind;
    // The run time, score and drop chance differ from one another and from the builders' own
    // numbers, so a check can tell a value that was kept from one that was replaced.
    e->timeRun = 7;
    e->typeElectric = 1;
    e->typeOption = 2;
    e->score = 33;
    e->xacSuatRaQua = 12;
    return e;
}

std::shared_ptr<Meteorite> Rock(int id) {
    auto e = std::make_shared<Meteorite>();
    e->ID = id;
    e->fireRate = 1;
    // Set so that the endless test can see the builder clear it.
    e->veloboom.isall = true;
    return e;
}

std::shared_ptr<BOSSEX> Boss(int id) {
    auto e = std::make_shared<BOSSEX>();
    e->ID = id;
    // Kind 2 selects the template that carries the boss entrance.
    e->TypeOfWave = 2;
    e->capdo = 6;
    e->score = 77;
    return e;
}

// The default child is 1 because child 0 of a container is the title. For a container with several
// entries, pass the spawner's own index.
EnemyLevel1_2* SpawnerOf(Transform& level, int w, int child = 1) {
    return level.GetChild(w)->GetChild(child)->gameObject().GetComponent<EnemyLevel1_2>();
}

}  // namespace

TEST(LevelBuilder, EndlessBuildsFiftySlotsAndItsLastMeteoriteEndsTheLevel) {
    ReaderFixture<ImportXMLParent> f;
    // Endless mode reads this one combined level, so no per-level counts are filled in.
    InfoLevel& L = f.table->ENDLESSGHEP;
    L.basic = {Enemy(0)};
    L.meteorite = {Rock(48), Rock(49)};
    L.Boss = {Boss(1)};
    f.c->mandangchon = 4;
    f.c->SinhWaveEndLess(*f.table);

    ASSERT_TRUE(f.c->Lv);
    Transform& level = f.c->Lv->transform();
    // Fifty containers are built although the entries use just four of them.
    ASSERT_EQ(level.childCount(), 50);
    auto rockOf = [&](int w) { return level.GetChild(w)->GetChild(1)->gameObject().GetComponent<taothienthach>(); };
    ASSERT_TRUE(rockOf(48) && rockOf(49));
    EXPECT_FALSE(rockOf(48)->isEndLevel);
    EXPECT_TRUE(rockOf(49)->isEndLevel);
    // The entry's rate of 1 is cut to 0.7.
    EXPECT_FLOAT_EQ(rockOf(49)->fireRate, 0.7f);
    EXPECT_FALSE(rockOf(49)->isall);
    // The switch is cleared in the table entry as well as on the spawner.
    EXPECT_FALSE(L.meteorite[1]->veloboom.isall);

    EnemyLevel1_2* enemy = SpawnerOf(level, 0);
    EXPECT_EQ(enemy->score, 33);
    EXPECT_EQ(enemy->kieuquydao, 0);
    // Still the initial -1: the endless builder leaves the formation untimed although the entry
    // has a run time of 7.
    EXPECT_FLOAT_EQ(level.GetChild(0)->GetChild(2)->gameObject().GetComponent<TimedFormation>()->timeRun, -1);
    EnemyLevel1_2* boss = SpawnerOf(level, 1);
    // The difficulty comes from the entry's capdo and the score stays 77; the test builders
    // replace both.
    EXPECT_EQ(boss->dokhoBoss, 6);
    EXPECT_EQ(boss->score, 77);
    EXPECT_EQ(boss->k, std::vector<int>{1});
    EXPECT_FLOAT_EQ(level.GetChild(1)->GetChild(2)->gameObject().GetComponent<BOSS>()->timerun1, 4);
    // Stays 1 although level 4 is selected, whereas the test builders show m + 1.
    EXPECT_EQ(f.c->canhbao->sohieu, 1);
    EXPECT_EQ(f.c->typePlay, TypePlay::endless);
}

TEST(LevelBuilder, TestBuildersKeepTheReadersIdsAndDifferAsTheirModes) {
    struct Case {
        bool fighter;
        int m;
        float bonusChance, timeRun;
        TypePlay after;
        bool bossTouched;
    };
    // The bonus chance and the formation timing depend on the builder, the boss setup on the
    // level: it happens at m = 2 and not at m = 31, for both builders.
    const Case cases[] = {
        {true, 2, 45, -1, TypePlay::testFighter, true},
        {false, 2, 0, 7, TypePlay::testWave, true},
        {true, 31, 45, -1, TypePlay::testFighter, false},
        {false, 31, 0, 7, TypePlay::testWave, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.fighter ? "fighter " : "wave ") + std::to_string(k.m));
        // Generic because the two fixtures are unrelated types. It must return nothing, as a
        // failing ASSERT leaves through a plain return, and that ends this lambda rather than the
        // whole test.
        auto build = [&](auto& f) {
            InfoLevel& L = f.Level(k.m, 3);
            L.basic = {Enemy(2)};
            L.meteorite = {Rock(1)};
            L.Boss = {Boss(0)};
            f.Count(*f.table, L, k.m);
            // Dereferencing the pointer yields a reference type, so the reference is removed
            // before comparing. Being a compile-time choice, the branch for the other reader is
            // not instantiated.
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(*f.table)>, ImportXMLTest>)
                f.c->SinhWaveTestFighter(*f.table);
            else
                f.c->SinhWaveTest(*f.table);
            Transform& level = f.c->Lv->transform();
            ASSERT_EQ(level.childCount(), 3);
            EnemyLevel1_2* enemy = SpawnerOf(level, 2);
            ASSERT_TRUE(enemy);
            // The wave number is one-based: ID 2 becomes 3.
            EXPECT_EQ(enemy->sothutuWave, 3);
            EXPECT_FLOAT_EQ(enemy->xacSuatRaBP, k.bonusChance);
            // The entry's own drop chance survives, unlike in the campaign, where the builder sets
            // it by level band.
            EXPECT_FLOAT_EQ(L.basic[0]->xacSuatRaQua, 12);
            EXPECT_EQ(enemy->kieuquydao, 1);
            EXPECT_FLOAT_EQ(level.GetChild(2)->GetChild(2)->gameObject().GetComponent<TimedFormation>()->timeRun,
                            k.timeRun);
            EXPECT_FALSE(level.GetChild(1)->GetChild(1)->gameObject().GetComponent<taothienthach>()->isEndLevel);
            EnemyLevel1_2* boss = SpawnerOf(level, 0);
            // The entry's 77 is replaced by the level formula, 120 at m = 2 and 410 at m = 31, on
            // both the spawner and the entry.
            EXPECT_EQ(boss->score, 100 + 10 * k.m);
            EXPECT_EQ(L.Boss[0]->score, 100 + 10 * k.m);
            EXPECT_EQ(boss->dokhoBoss, 0);
            EXPECT_EQ(boss->k == std::vector<int>{1}, k.bossTouched);
            EXPECT_EQ(level.GetChild(0)->GetChild(2)->gameObject().GetComponent<BOSS>()->timerun1 == 4,
                      k.bossTouched);
            EXPECT_EQ(f.c->canhbao->sohieu, k.m + 1);
            EXPECT_EQ(f.c->typePlay, k.after);
        };
        // The fixture is created inside the branch, so every case starts from a fresh world and
        // table.
        if (k.fighter) {
            ReaderFixture<ImportXMLTest> f;
            build(f);
        } else {
            ReaderFixture<ImportXMLParent> f;
            build(f);
        }
    }
}
