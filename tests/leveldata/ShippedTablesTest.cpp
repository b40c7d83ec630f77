/*
 * Loads the packaged level tables into a fresh world and checks both that they read without a
 * fault and that their content fits what the game expects of it. LoadShipped wires up the endless,
 * trial, campaign, boss and preset components and waits until the delayed reads are over; the
 * tests then inspect the records and counts directly or hand them to LevelTableCheck. One test
 * repeats the load under a decimal-comma locale, and the last one feeds the checker made-up
 * entries to prove that it does report faults. No TempDataDir is used, so the data folder in force
 * is the packaged one.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <set>

#include "LevelXmlFixture.h"
#include "bosses/BossId.h"
#include "common/TestWorld.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "leveldata/LevelTableCheck.h"
#include "leveldata/Level_Of_Difficulty.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Every packaged table, loaded as the scene will load it.
struct Shipped {
    ImportXMLParent* main;
    ImportXMLTest* trial;
    ImportXML* campaign;
    ImportXML* bosses;
    Level_Of_Difficulty* presets;
};

// File name, read flag and level count are set before activation because the creation hook uses
// them. The count is the number of levels the file is expected to hold, 60 for the campaign and 30
// for the bosses.
ImportXML& EditorTable(TestWorld& tw, const char* file, int levels) {
    auto& table = AddInactive<ImportXML>(tw.world(), file);
    table._FileName = file;
    table.isCanBeReadXML = true;
    table.tongsolv = levels;
    Activate(table);
    return table;
}

Shipped LoadShipped(TestWorld& tw) {
    Shipped s{};
    s.main = &tw.Create("Endless").AddComponent<ImportXMLParent>();
    s.trial = &AddInactive<ImportXMLTest>(tw.world(), "Trial");
    // The trial reader needs its link to the main reader before it is created, so the main one
    // comes first and the trial one is activated by hand.
    s.trial->InfoOfEndless = s.main;
    Activate(*s.trial);
    s.campaign = &EditorTable(tw, "CampaignLevels.xml", 60);
    s.bosses = &EditorTable(tw, "BossLevels.xml", 30);
    s.presets = &tw.Create("Presets").AddComponent<Level_Of_Difficulty>();
    tw.StepSeconds(0.2);
    return s;
}

// Compares by value, since two separate loads never share records. The size test comes first and
// keeps b[i] within range.
bool SameTables(const std::vector<std::shared_ptr<InfoLevel>>& a,
                const std::vector<std::shared_ptr<InfoLevel>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i]->SameValues(*b[i])) return false;
    }
    return true;
}

}  // namespace

TEST(ShippedTables, LoadWithoutAnyFault) {
    TestWorld tw;
    Shipped s = LoadShipped(tw);
    ASSERT_TRUE(s.main->readFinished());
    ASSERT_TRUE(s.trial->readFinished());
    // Warnings count as failures too, so a table that loads with a complaint does not pass.
    for (const auto& line : tw.log()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
        EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    }
    // The checks return the number of problems they logged, so 0 means none found.
    EXPECT_EQ(LevelTableCheck::Check("InfomationLevel", s.main->infomationlevel), 0);
    EXPECT_EQ(LevelTableCheck::CheckEndlessPool("InfomationLevel", s.main->infomationlevel, 5), 0);
    EXPECT_EQ(LevelTableCheck::Check("InfomationLevelTest", s.trial->infomationlevel), 0);
    EXPECT_EQ(LevelTableCheck::Check("CampaignLevels", s.campaign->infomationlevel), 0);
    EXPECT_EQ(LevelTableCheck::Check("BossLevels", s.bosses->infomationlevel), 0);
}

TEST(ShippedTables, EveryEndlessSlotGetsAWaveAndEveryFormationKindFlies) {
    TestWorld tw;
    Shipped s = LoadShipped(tw);
    // Endless play fills five slots for each difficulty from 1 to 10, drawing from all three kinds
    // together. A pool with fewer than five would leave slots empty; with enough in each, the
    // assembled level has 10 * 5 = 50 entries, as checked below.
    for (int d = 1; d <= 10; ++d)
        EXPECT_GE(s.main->capdoga[d] + s.main->capdothienthach[d] + s.main->capdoBoss[d], 5) << d;
    s.main->XepRanDom();
    auto slots = LevelTableCheck::Entries(s.main->ENDLESSGHEP);
    EXPECT_EQ(slots.size(), 50u);
    EXPECT_EQ(LevelTableCheck::CheckLevel("endless", 0, slots), 0);

    std::set<int> kinds;
    int bossWaves = 0;
    for (const auto& level : s.main->infomationlevel) {
        for (const auto& e : level->basic) kinds.insert(e->TypeOfWave);
        bossWaves += static_cast<int>(level->Boss.size());
    }
    // Formation kinds run from 1 to 50, so 50 distinct values mean that none is missing.
    EXPECT_EQ(kinds.size(), 50u);
    EXPECT_GE(bossWaves, 10);
    EXPECT_EQ(s.trial->countWaveEachLV[0], 5);
}

TEST(ShippedTables, TheCampaignRisesAndEndsEveryFourthLevelWithItsBoss) {
    TestWorld tw;
    Shipped s = LoadShipped(tw);
    const auto& levels = s.campaign->infomationlevel;
    ASSERT_EQ(levels.size(), 60u);
    int firstTen = 0, lastTen = 0, maxKindEarly = 0, meteorites = 0;
    std::set<int> kinds, levelBosses;
    for (int m = 0; m < 60; ++m) {
        const ImportXML::InfoLevel& level = *levels[static_cast<size_t>(m)];
        // The number of waves in this level, so its last wave has ID waves - 1. The boss search
        // below relies on that.
        int waves = s.campaign->countWaveEachLV[static_cast<size_t>(m)];
        if (m < 10) firstTen += waves;
        if (m >= 50) lastTen += waves;
        meteorites += static_cast<int>(level.meteorite.size());
        for (const auto& e : level.basic) {
            kinds.insert(e->TypeOfWave);
            if (m < 10) maxKindEarly = std::max(maxKindEarly, e->TypeOfWave);
            EXPECT_FALSE(e->isWriteByInspector);  // drops come from the automatic tuning
        }
        // m counts from zero: m = 3 is level 4 and m = 59 is level 60, which makes 60 / 4 = 15
        // boss levels. The 15 distinct IDs expected at the end therefore mean that no two of them
        // share a boss.
        if ((m + 1) % 4 == 0) {
            const ImportXML::InfoLevel::BOSS* last = nullptr;
            for (const auto& b : level.Boss) {
                if (b->ID == waves - 1) last = b.get();
            }
            // Has to be an ASSERT, because the next line dereferences the pointer and it stays
            // null when no boss stands on the last wave.
            ASSERT_TRUE(last) << "level " << m + 1;
            EXPECT_LT(last->ID_BOSS, BossId::kFirstRaised + 2) << "level " << m + 1;
            levelBosses.insert(last->ID_BOSS);
        }
    }
    EXPECT_GT(lastTen, firstTen);
    EXPECT_LE(maxKindEarly, 16);
    EXPECT_EQ(kinds.size(), 50u);
    EXPECT_GT(meteorites, 60);
    EXPECT_EQ(levelBosses.size(), 15u);
    EXPECT_EQ(s.campaign->countWaveEachLV[3], 9);
}

TEST(ShippedTables, TheBossTableHoldsTheBossListAndTheDailyBosses) {
    TestWorld tw;
    Shipped s = LoadShipped(tw);
    const auto& levels = s.bosses->infomationlevel;
    ASSERT_EQ(levels.size(), 30u);
    std::set<int> bossList;
    for (size_t i = 0; i < levels.size(); ++i) {
        ASSERT_EQ(levels[i]->Boss.size(), 1u);
        EXPECT_EQ(s.bosses->countWaveEachLV[i], 1);
        EXPECT_TRUE(BossId::Exists(levels[i]->Boss[0]->ID_BOSS));
        // The first 15 rows are the boss list and must all differ. The other 15 are the daily
        // bosses, which may repeat and need only name a boss that exists.
        if (i < 15) bossList.insert(levels[i]->Boss[0]->ID_BOSS);
    }
    EXPECT_EQ(bossList.size(), 15u);
    EXPECT_EQ(levels[14]->Boss[0]->ID_BOSS, BossId::BOSSLV60);
}

// Guards against number parsing that follows the process locale: under a comma locale such a
// reader would cut "1.25" to 1. The tables are loaded once before the switch and once under it,
// then compared.
TEST(ShippedTables, ReadTheSameUnderADecimalCommaLocale) {
    // What each table holds; the records outlive their world.
    struct Values {
        std::vector<std::shared_ptr<InfoLevel>> endless, trial;
        ImportXML::UserData campaign, bosses;
        std::vector<EachDifficulty> presets;
        bool finished = false;
    };
    auto load = [] {
        TestWorld tw;
        Shipped s = LoadShipped(tw);
        return Values{
            s.main->infomationlevel,       s.trial->infomationlevel,
            {s.campaign->infomationlevel}, {s.bosses->infomationlevel},
            s.presets->eachDifficulty,     s.main->readFinished() && s.trial->readFinished()};
    };
    Values c = load();

    // Copied into a string at once, because the buffer behind the returned pointer may be
    // overwritten by later setlocale calls.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/setup generates it)";
    }
    std::locale previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    // The locale is in force: the C library now reads "0.5" as 0.
    EXPECT_EQ(std::strtof("0.5", nullptr), 0.0f);
    Values de = load();
    // Both locales are restored before the first ASSERT, so a failure cannot leave the comma
    // locale in force for later tests. The C locale goes last because setting the C++ global
    // locale can change it as well.
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());

    ASSERT_TRUE(c.finished);
    ASSERT_TRUE(de.finished);
    EXPECT_TRUE(SameTables(de.endless, c.endless));
    EXPECT_TRUE(SameTables(de.trial, c.trial));
    EXPECT_TRUE(de.campaign.SameValues(c.campaign));
    EXPECT_TRUE(de.bosses.SameValues(c.bosses));
    EXPECT_EQ(de.presets, c.presets);
    // Fixed fractional values from the files. The comparisons above would also pass if both loads
    // lost the decimals in the same way.
    EXPECT_FLOAT_EQ(de.presets[1].difficultyBasic.waveNum, 1.25f);
    EXPECT_FLOAT_EQ(de.endless[0]->basic[0]->veloboom.speed, -1.1f);
}

TEST(LevelTableCheck, LogsEveryBadEntryWithItsLevelAndWave) {
    TestWorld tw;
    using K = LevelTableCheck::Kind;
    // Five entries make a level with waves 0 to 4. The expected total of 6 is one each for kind
    // 51, the shared wave 1, boss 40 and the out-of-range ID 9, plus two for the empty waves 2 and
    // 4.
    std::vector<LevelTableCheck::Entry> level = {
        {K::Enemy, 0, 51, 0},     // no such formation kind
        {K::Enemy, 1, 12, 0},     // shares wave 1 with the meteorite
        {K::Meteorite, 1, 0, 0},  //
        {K::Boss, 3, 0, 40},      // no such boss; waves 2 and 4 stay empty
        {K::Enemy, 9, 3, 0},      // beyond the level's waves
    };
    // The level is passed as an index from zero and logged from one, so 6 appears as "level 7".
    EXPECT_EQ(LevelTableCheck::CheckLevel("Table", 6, level), 6);
    EXPECT_TRUE(tw.LogContains(
        "Table: level 7, wave ID 0: enemy wave flies formation kind 51, not one of 1..50"));
    EXPECT_TRUE(tw.LogContains(
        "Table: level 7, wave ID 1: one wave holds 2 entries (enemy and meteorite)"));
    EXPECT_TRUE(
        tw.LogContains("Table: level 7, wave ID 3: boss wave names boss id 40, which is no boss"));
    EXPECT_TRUE(
        tw.LogContains("Table: level 7, wave ID 9: enemy entry is outside the level's waves 0..4"));
    EXPECT_TRUE(tw.LogContains("Table: level 7, wave ID 2: no entry for this wave"));

    // Listed out of wave order and with kind 50, the highest allowed, to show that neither is
    // reported.
    std::vector<LevelTableCheck::Entry> good = {{K::Boss, 1, 30, BossId::MiniBoss14},
                                                {K::Enemy, 0, 50, 0}};
    EXPECT_EQ(LevelTableCheck::CheckLevel("Table", 0, good), 0);
}
