/*
 * Checks the ImportXML level table as an authoring tool: counting waves per level, writing the
 * table to an XML file and reading it back. Two switches choose whether activation writes or
 * reads, so each test fills an inactive table, sets the switches and then activates it. Builders
 * make levels of a given shape, and one sets many fields to show that a round trip loses nothing.
 * The failure cases check that the scene's table survives a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelXmlFixture.h"
#include "common/TestWorld.h"
#include "leveldata/ImportXML.h"

using namespace platform;
using testing_support::TestWorld;
using Level = ImportXML::InfoLevel;

namespace {

// The ids run on across the three lists: LevelOf(2, 1, 0) gives the basics 0 and 1 and the
// meteorite 2. The basics also get rising wave types from 1, so entries in the wrong order would
// show up in a comparison.
std::shared_ptr<Level> LevelOf(int basics, int meteorites, int bosses) {
    auto level = std::make_shared<Level>();
    int id = 0;
    for (int i = 0; i < basics; ++i) {
        auto e = std::make_shared<Level::Basic>();
        e->ID = id++;
        e->TypeOfWave = 1 + i;
        level->basic.push_back(e);
    }
    for (int i = 0; i < meteorites; ++i) {
        auto e = std::make_shared<Level::Meteorite>();
        e->ID = id++;
        level->meteorite.push_back(e);
    }
    for (int i = 0; i < bosses; ++i) {
        auto e = std::make_shared<Level::BOSS>();
        e->ID = id++;
        level->Boss.push_back(e);
    }
    return level;
}

// A level whose every field holds a value that is not its initial one.
std::shared_ptr<Level> RichLevel() {
    auto level = LevelOf(1, 1, 1);
    Level::Basic& b = *level->basic[0];
    b.health = 123;
    b.score = -7;
    // Values like 0.1 have no exact binary form, so they also test that floats are written with
    // enough digits to read back the same.
    b.scale = 0.1f;
    // Mixes equal and different neighbours, so that fields exchanged during writing or reading do
    // not pass unseen.
    b.mypresent = {10, 10, 10, 11, 12, 13, 14, 2.5f, 7.5f};
    b.xacSuatRaQua = 33.3f;
    b.xacSuatRaBP = 1e-3f;
    b.timeRun = 6.8f;
    b.typeElectric = 1;
    b.typeOption = 3;
    b.isWriteByInspector = true;
    b.TIME = 2.75f;
    b.findAndKill = {true, 3, 1.74f, 1.14f, 0.5f, 2};
    b.veloboom = {-1.32f, true, true, 15, 20, 30, 30, true, 0.25f};
    b.mutibullet = {5, 2.5f, 4, 3.3f};
    b.Setdanduoi = {3, 2.2f, 0.5f, 3, 4.75f};
    b.istrung = true;
    b.healthOfEgg = 15;
    b.isnhim = true;
    b.soluonggai = 8;
    b.soluongType30 = 4;
    Level::Meteorite& m = *level->meteorite[0];
    m.isRock = true;
    m.timeOnturn = 20;
    m.fireRate = -0.1f;
    m.speedx = 0.3f;
    m.speedy = -1.07f;
    m.kmin = 0.45f;
    m.kmax = 0.85f;
    m.istrung = true;
    m.isnhim = true;
    m.soluonggai = 6;
    m.healthOfEgg = 9;
    m.veloboom.max = 9;
    m.mutibullet.wayNum = 3;
    m.Setdanduoi._BetweenDelay = 2;
    m.findAndKill.timeBegin = 1;
    level->Boss[0]->ID_BOSS = 31;
    level->Boss[0]->TypeOfWave = 30;
    return level;
}

}  // namespace

TEST(EditorLevelTable, WithBothSwitchesOffTheSceneTableIsCounted) {
    TestWorld tw;
    auto& table = AddInactive<ImportXML>(tw.world(), "Campaign");
    table.infomationlevel = {LevelOf(4, 1, 1), LevelOf(2, 0, 0)};
    // The number of levels to count, which is set apart from the table's own length.
    table.tongsolv = 2;
    Activate(table);
    // The total is the sum of the three lists: 4 + 1 + 1 = 6.
    EXPECT_EQ(table.countWaveEachLV[0], 6);
    EXPECT_EQ(table.soluongbasic[0], 4);
    EXPECT_EQ(table.soluongmeterite[0], 1);
    EXPECT_EQ(table.soluongBoss[0], 1);
    EXPECT_EQ(table.countWaveEachLV[1], 2);
    // With the switches off the log has no line about a file, neither written nor read.
    EXPECT_FALSE(tw.LogContains("File"));
    // The creation serialises the table whatever the switches.
    EXPECT_NE(table._data.find("<UserData>"), std::string::npos);
}

// A level the table lacks counts no waves, with an error; the levels after it still count.
TEST(EditorLevelTable, ALevelTheTableLacksIsLoggedAndTheOthersAreCounted) {
    TestWorld tw;
    auto& table = AddInactive<ImportXML>(tw.world(), "Campaign");
    // Covers both ways a level can be lacking: a null entry in the middle, and a count of 4 over a
    // table of only 3. Messages number levels from 1, so the null at index 1 is logged as level 2.
    table.infomationlevel = {LevelOf(3, 0, 0), nullptr, LevelOf(1, 0, 0)};
    table.tongsolv = 4;
    Activate(table);
    EXPECT_EQ(table.countWaveEachLV[0], 3);
    EXPECT_EQ(table.countWaveEachLV[1], 0);
    EXPECT_EQ(table.countWaveEachLV[2], 1);
    EXPECT_TRUE(tw.LogContains("level 2 of the 4 levels to count is missing"));
    EXPECT_TRUE(tw.LogContains("level 4 of the 4 levels to count is missing"));
}

TEST(EditorLevelTable, WritingAndReadingTheAuthoringFileGivesAnEqualTable) {
    TestWorld tw;
    TempDataDir dir;
    auto& table = AddInactive<ImportXML>(tw.world(), "Campaign");
    table.infomationlevel = {RichLevel(), LevelOf(2, 1, 0)};
    // Built anew instead of sharing the table's pointers, so the later comparison is against
    // independent records.
    ImportXML::UserData original{{RichLevel(), LevelOf(2, 1, 0)}};
    table.tongsolv = 2;
    table._FileName = "Table.xml";
    // With both switches on, one activation writes first and then reads. The folder starts without
    // the file, so the read depends on that order.
    table.isCanBeWriteXML = true;
    table.isCanBeReadXML = true;
    Activate(table);

    // The folder and the name are joined by the platform's separator.
    EXPECT_EQ(table.filePath(), (std::filesystem::path(dir.path()) / "Table.xml").string());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(dir.path()) / "Table.xml"));
    EXPECT_TRUE(tw.LogContains("File written."));
    EXPECT_TRUE(tw.LogContains("File Read"));
    // The table now holds the records read back from the file.
    EXPECT_TRUE((ImportXML::UserData{table.infomationlevel}.SameValues(original)));
    // Counting runs on the records read back: one basic, one meteorite and one boss make 3.
    EXPECT_EQ(table.countWaveEachLV[0], 3);

    // And in memory, text to records and back.
    std::string text = ImportXML::SerializeObject(original);
    auto again = ImportXML::DeserializeObject(text);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->SameValues(original));
    // Writing the parsed records once more must give the same text, which also catches a
    // difference that the value comparison might overlook.
    EXPECT_EQ(ImportXML::SerializeObject(*again), text);
    // The text goes to UTF-8 bytes and back unchanged.
    EXPECT_EQ(ImportXML::UTF8ByteArrayToString(ImportXML::StringToUTF8ByteArray(text)), text);
}

TEST(EditorLevelTable, AnUnreadableAuthoringFileLeavesTheTableAndTheCountsAlone) {
    struct Case {
        const char* file;  // null: no file
        const char* log;
    };
    // Four stages of failure: no file, XML that does not parse, a wrong root, and a field that is
    // no whole number. The last shows that a comma is not taken as a decimal sign, and its message
    // gives the path to the field with entries counted from 1.
    for (Case c : {Case{nullptr, "Cannot read the level authoring file"},
                   Case{"<UserData><infomationLevel>", "is not well-formed XML"},
                   Case{"<Levels/>", "has the root \"Levels\", not \"UserData\""},
                   Case{"<UserData><infomationLevel><InfoLevel><basic><Basic><health>1,5</health>"
                        "</Basic></basic></InfoLevel></infomationLevel></UserData>",
                        "UserData/infomationLevel/InfoLevel[1]/basic/Basic[1]/health = \"1,5\" is "
                        "not a whole number"}}) {
        TestWorld tw;
        TempDataDir dir;
        if (c.file) dir.Write("Table.xml", c.file);
        auto& table = AddInactive<ImportXML>(tw.world(), "Campaign");
        // The pointer is kept so that the check below can prove the very same level is still in
        // place, not an equal one.
        auto scene = LevelOf(2, 0, 0);
        table.infomationlevel = {scene};
        table.tongsolv = 1;
        table._FileName = "Table.xml";
        table.isCanBeReadXML = true;
        Activate(table);
        EXPECT_TRUE(tw.LogContains(c.log)) << tw.LogText();
        EXPECT_EQ(table.infomationlevel[0], scene);
        // Counting is skipped after a failed read. The scene's level has two waves, yet its count
        // stays at 0.
        EXPECT_EQ(table.countWaveEachLV[0], 0);
    }
}

TEST(EditorLevelTable, AnEmptyAuthoringFileKeepsTheSceneTable) {
    TestWorld tw;
    TempDataDir dir;
    // An empty file is not a failure like those above: nothing replaces the scene's table, but the
    // counting still runs.
    dir.Write("Table.xml", "");
    auto& table = AddInactive<ImportXML>(tw.world(), "Campaign");
    auto scene = LevelOf(1, 1, 0);
    table.infomationlevel = {scene};
    table.tongsolv = 1;
    table._FileName = "Table.xml";
    table.isCanBeReadXML = true;
    Activate(table);
    EXPECT_EQ(table.infomationlevel[0], scene);
    // One basic and one meteorite, counted from the scene's own level.
    EXPECT_EQ(table.countWaveEachLV[0], 2);
}
