#include <gtest/gtest.h>

#include <memory>

#include "BattleFixture.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/EnemyLevel2.h"
#include "battle/taothienthach.h"
#include "leveldata/ImportXML.h"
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
        table->typeMoveEnemy.resize(51);
        for (int kind = 1; kind <= 50; ++kind) {
            table->typeMoveEnemy[kind] = &world.CreateObject("Type" + std::to_string(kind));
            table->typeMoveEnemy[kind]->SetActive(false);
        }
        table->countenemy.resize(51, ImportXML::Count{{5, 5, 5, 5, 5}});
        for (auto* t : {table->parentLV.get(), table->parentWave.get(), table->Title.get(), table->Taoga.get(),
                        table->TaoThienthach.get()})
            t->SetActive(false);

        GameObject& presetObject = world.CreateObject("Presets");
        auto& presets = presetObject.AddComponent<Level_Of_Difficulty>();
        for (auto& p : presets.eachDifficulty) {
            p.difficultyBasic = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
            p.difficultyMeteorite = {1, 1, 1, 1, 1, 1, 1, 1, 1};
            p.difficultyBoss.dokhoBoss = 2;
        }
        Level_Of_Difficulty::Curent = &presets;
        c->parent_of_level_map = &world.CreateObject("Map").transform();
    }
    ImportXML::InfoLevel& Level(int m, int waves) {
        table->infomationlevel.resize(std::max<size_t>(table->infomationlevel.size(), m + 1));
        table->infomationlevel[m] = std::make_shared<ImportXML::InfoLevel>();
        table->countWaveEachLV[m] = waves;
        c->mandangchon = m;
        return *table->infomationlevel[m];
    }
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
    ASSERT_EQ(first.childCount(), 3);
    EXPECT_EQ(first.GetChild(0)->gameObject().name(), "Title(Clone)");
    EXPECT_TRUE(first.GetChild(1)->gameObject().GetComponent<EnemyLevel1_2>());
    EXPECT_EQ(first.GetChild(2)->gameObject().name(), "Type1(Clone)");
    Transform& second = *level.GetChild(1);
    ASSERT_EQ(second.childCount(), 2);
    auto* rocks = second.GetChild(1)->gameObject().GetComponent<taothienthach>();
    ASSERT_TRUE(rocks);
    EXPECT_FALSE(rocks->isEndLevel);
    EXPECT_EQ(level.GetChild(2)->childCount(), 0);

    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(first.gameObject().GetComponent<EnemyLevel2>()->khoangtrong, 1.0f);
    for (int w = 1; w < 3; ++w) EXPECT_FALSE(level.GetChild(w)->gameObject().activeSelf());
    for (int w = 0; w < 3; ++w)
        for (int i = 0; i < level.GetChild(w)->childCount(); ++i)
            EXPECT_FALSE(level.GetChild(w)->GetChild(i)->gameObject().activeSelf()) << w << "/" << i;

    EXPECT_FLOAT_EQ(enemy->xacSuatRaQua, 90);
    EXPECT_FLOAT_EQ(enemy->xacSuatRaBP, 90);
    EXPECT_EQ(rocks->xaxsuat_raqua.get(), &L.meteorite[0]->mypresent);
}

TEST(LevelBuilder, TunesFormationKindNineAtTheFirstLevel) {
    BuilderFixture f;
    auto& L = f.Level(0, 1);
    auto e = f.AddBasic(L, 0, 0, 9);
    f.c->SinhWave(*f.table);
    EXPECT_EQ(e->veloboom.max, 20);
    EXPECT_FLOAT_EQ(e->veloboom.speed, -1.32f);
    EXPECT_FLOAT_EQ(f.c->hesoBoom, 1.5f);
    EXPECT_FLOAT_EQ(f.c->heSoDuoi, 1.0f);
    EXPECT_FLOAT_EQ(e->findAndKill.waitForFly, 1.14f);
}

TEST(LevelBuilder, BossDifficultyByMode) {
    struct Case {
        TypePlay mode;
        int levelName;  // -1: no key
        FormDailyChalenger::TypeResult result;
        int m, boss, expected;
    };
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
        if (k.levelName < 0) Store::DeleteKey("level_name");
        else Store::SetInt("level_name", k.levelName);
        f.c->typePlay = k.mode;
        f.c->formDailyChalenger->typeResult = k.result;
        EXPECT_EQ(f.c->BossDifficulty(k.m, k.boss), k.expected) << static_cast<int>(k.mode) << " " << k.m;
    }
}
