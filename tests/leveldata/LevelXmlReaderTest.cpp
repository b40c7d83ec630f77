/*
 * Pins down how the level XML becomes records, in two steps. The first runs while the component is
 * being created and makes the records and wave counts; the second runs a tenth of a game second
 * later and fills in the values, stopping at the first fault. Most tests write a document into a
 * TempDataDir, let ReadBoth run both readers over it, and then look at the records, the
 * per-difficulty counters and the log. A stopped read is recognised by readFinished() being false
 * and by the fields after the fault still holding their initial values.
 */
#include <gtest/gtest.h>

#include "LevelXmlFixture.h"
#include "common/TestWorld.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "platform/core/Time.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Both readers over the same document: the main one and the fighter-trial one.
struct Readers {
    // Both pointers refer to components in the TestWorld given to ReadBoth, so they are valid no
    // longer than that world.
    ImportXMLParent* main;
    ImportXMLTest* test;
};

// Both files are written before any component exists, because the first step reads during
// creation. The trial reader is added inactive so that its link to the main reader is set before
// its creation hook runs. The 0.2 s that follow are enough for the second step, due after 0.1 s.
Readers ReadBoth(TestWorld& tw, const TempDataDir& dir, const std::string& document) {
    dir.Write("InfomationLevel.xml", document);
    dir.Write("InfomationLevelTest.xml", document);
    auto& main = tw.Create("Main").AddComponent<ImportXMLParent>();
    auto& test = AddInactive<ImportXMLTest>(tw.world(), "Test");
    test.InfoOfEndless = &main;
    Activate(test);
    tw.StepSeconds(0.2);
    return {&main, &test};
}

}  // namespace

TEST(LevelXmlReader, MainReaderNumbersEachListWhileTheTestReaderKeepsTheFileIDs) {
    TestWorld tw;
    TempDataDir dir;
    Readers r =
        ReadBoth(tw, dir,
                 LevelsDocument({LevelXml({BasicXml(4, 1), BasicXml(7, 2)}, {MeteoriteXml(3, 1)}),
                                 "<Empty/>"}));
    // The casts give both pointers the common base type, which the braced list needs before it can
    // be looped over.
    for (const LevelXmlReader* reader :
         {static_cast<LevelXmlReader*>(r.main), static_cast<LevelXmlReader*>(r.test)}) {
        ASSERT_TRUE(reader->readFinished()) << tw.LogText();
        ASSERT_EQ(reader->infomationlevel.size(), 2u);
        // Two basics and one meteorite make 3 waves: the count covers the entries of all lists,
        // whatever their IDs.
        EXPECT_EQ(reader->countWaveEachLV[0], 3);
        EXPECT_EQ(reader->soluongbasic[0], 2);
        EXPECT_EQ(reader->soluongmeterite[0], 1);
        // A level with no sections has three empty lists.
        EXPECT_EQ(reader->infomationlevel[1]->waveCount(), 0);
        EXPECT_EQ(reader->countWaveEachLV[1], 0);
    }
    const InfoLevel& main = *r.main->infomationlevel[0];
    // File IDs 4 and 7 become 0 and 1, and the meteorite's 3 becomes 0, since numbering restarts
    // in each list. That puts a basic and the meteorite both on wave 0, which the log check below
    // expects.
    EXPECT_EQ(main.basic[0]->ID, 0);
    EXPECT_EQ(main.basic[1]->ID, 1);
    EXPECT_EQ(main.meteorite[0]->ID, 0);
    const InfoLevel& test = *r.test->infomationlevel[0];
    EXPECT_EQ(test.basic[0]->ID, 4);
    EXPECT_EQ(test.basic[1]->ID, 7);
    EXPECT_EQ(test.meteorite[0]->ID, 3);
    // Two enemy waves and a meteorite wave share slots after the renumbering.
    EXPECT_TRUE(tw.LogContains("InfomationLevel: level 1, wave ID 0: one wave holds 2 entries"));
}

TEST(LevelXmlReader, EveryAttributeLandsInItsField) {
    TestWorld tw;
    TempDataDir dir;
    Readers r = ReadBoth(
        tw, dir,
        LevelsDocument({LevelXml({BasicXml(0, 3)}, {MeteoriteXml(1, 4)}, {BossXml(2, 5, 9)})}));
    ASSERT_TRUE(r.test->readFinished()) << tw.LogText();
    const InfoLevel& level = *r.test->infomationlevel[0];
    const Basic& b = *level.basic[0];
    EXPECT_EQ(b.Name, "Rows");
    EXPECT_EQ(b.Difficulty, 3);
    EXPECT_EQ(b.health, 30);
    EXPECT_FLOAT_EQ(b.scale, 0.72f);
    EXPECT_EQ(b.TypeOfWave, 7);
    EXPECT_FLOAT_EQ(b.TIME, 3.5f);
    EXPECT_EQ(b.findAndKill.isdanduoi, 2);  // "TypeDanduoi" of the main element
    EXPECT_TRUE(b.findAndKill.isfindPlayer);
    EXPECT_EQ(b.findAndKill.typeOfFindPlayer, 2);
    EXPECT_FLOAT_EQ(b.veloboom.max, 20.5f);
    EXPECT_EQ(b.mutibullet.bulletnum, 4);
    EXPECT_FLOAT_EQ(b.Setdanduoi._AccelerationSpeed, 0.5f);
    EXPECT_FLOAT_EQ(b.mypresent[8], 9.25f);
    EXPECT_FLOAT_EQ(b.xacSuatRaQua, 40);
    // Not in the XML: a builder handing them to SetTime hands zeros.
    EXPECT_EQ(b.timeRun, 0);
    EXPECT_EQ(b.typeElectric, 0);
    EXPECT_EQ(b.typeOption, 0);

    const Meteorite& m = *level.meteorite[0];
    EXPECT_TRUE(m.isRock);
    EXPECT_FLOAT_EQ(m.speedy, -0.5f);
    EXPECT_FLOAT_EQ(m.veloboom.speed, -1.5f);
    EXPECT_EQ(m.TypeOfWave, 0);

    const BOSSEX& boss = *level.Boss[0];
    EXPECT_EQ(boss.capdo, 2);  // "Elements"
    EXPECT_EQ(boss.ID_BOSS, 9);
    EXPECT_EQ(boss.score, 900);

    // The three kinds are counted in separate arrays indexed by difficulty. The entries were given
    // difficulties 3, 4 and 5, so a count landing in the wrong array or at the wrong index shows
    // up here.
    EXPECT_EQ(r.test->capdoga[3], 1);
    EXPECT_EQ(r.test->capdothienthach[4], 1);
    EXPECT_EQ(r.test->capdoBoss[5], 1);
    EXPECT_FALSE(tw.LogContains("InfomationLevelTest:")) << tw.LogText();  // passes the check
}

TEST(LevelXmlReader, FlagsAreNumbersTrueWhenNotZero) {
    struct Case {
        const char* text;
        bool read;
        bool istrung;
    };
    // "true" is the odd case out: flags are parsed as whole numbers, so the word stops the read
    // and the flag keeps its initial false. The numeric cases finish the read, and -1 shows that
    // any non-zero number counts as set, not just positive ones.
    for (Case c : {Case{"2", true, true}, Case{"1", true, true}, Case{"0", true, false},
                   Case{"-1", true, true}, Case{"true", false, false}}) {
        TestWorld tw;
        TempDataDir dir;
        Readers r = ReadBoth(
            tw, dir,
            LevelsDocument({LevelXml({BasicXml(0, 1, {{"Thongsocoban.IsTrung", c.text}})})}));
        EXPECT_EQ(r.main->readFinished(), c.read) << c.text;
        EXPECT_EQ(r.main->infomationlevel[0]->basic[0]->istrung, c.istrung) << c.text;
        if (!c.read) {
            EXPECT_TRUE(tw.LogContains(
                "\"Thongsocoban\" attribute \"IsTrung\" = \"true\" is not a whole number"));
        }
    }
}

TEST(LevelXmlReader, DifficultiesOutsideTheEndlessClassesAreReadButCountNowhere) {
    TestWorld tw;
    TempDataDir dir;
    Readers r = ReadBoth(
        tw, dir, LevelsDocument({LevelXml({BasicXml(0, 11), BasicXml(1, -1), BasicXml(2, 10)})}));
    ASSERT_TRUE(r.main->readFinished());
    EXPECT_EQ(r.main->infomationlevel[0]->basic[0]->Difficulty, 11);
    EXPECT_EQ(r.main->infomationlevel[0]->basic[1]->Difficulty, -1);
    // Sums the whole array rather than checking single cells, so that 11 or -1 being counted at
    // some other index would also fail. Of the three entries only the one with difficulty 10, the
    // top class, may add to it.
    int counted = 0;
    for (int n : r.main->capdoga) counted += n;
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(r.main->capdoga[10], 1);
}

TEST(LevelXmlReader, ACommentInASectionIsAnEntryThatStopsTheSecondStep) {
    TestWorld tw;
    TempDataDir dir;
    Readers r = ReadBoth(
        tw, dir,
        LevelsDocument({LevelXml({BasicXml(0, 1), "<!-- resting wave -->", BasicXml(2, 1)}),
                        LevelXml({BasicXml(0, 2)})}));
    const ImportXMLParent& main = *r.main;
    EXPECT_FALSE(main.readFinished());
    EXPECT_EQ(main.countWaveEachLV[0], 3);  // counted in the first step
    // The comment got a record of its own, so the list has 3 entries and the basic after it sits
    // at index 2.
    ASSERT_EQ(main.infomationlevel[0]->basic.size(), 3u);
    EXPECT_EQ(main.infomationlevel[0]->basic[0]->health, 30);  // read before the fault
    EXPECT_EQ(main.infomationlevel[0]->basic[2]->health, 0);   // after it: initial values
    EXPECT_EQ(main.infomationlevel[1]->basic[0]->health, 0);
    // Counting happens as entries are read: the first basic was counted before the stop, the third
    // was not reached.
    EXPECT_EQ(main.capdoga[1], 1);
    EXPECT_TRUE(tw.LogContains(
        "InfomationLevel: level 1, Basics entry 2: the entry is a comment, not an element"));
}

TEST(LevelXmlReader, AMissingAttributeStopsTheReadWhereItIsAndSkipsTheRenumbering) {
    TestWorld tw;
    TempDataDir dir;
    Readers r =
        ReadBoth(tw, dir,
                 LevelsDocument(
                     {LevelXml({BasicXml(5, 1), BasicXml(6, 1, {{"Veloboom.Max", "<absent>"}})})}));
    const Basic& broken = *r.main->infomationlevel[0]->basic[1];
    EXPECT_FALSE(r.main->readFinished());
    // Attributes are stored one at a time in reading order. Min comes before the missing Max and
    // is kept, while Max and everything in Mutibullet, which is read later, stay zero.
    EXPECT_FLOAT_EQ(broken.veloboom.min, 10);  // before the fault
    EXPECT_EQ(broken.veloboom.max, 0);
    EXPECT_EQ(broken.mutibullet.bulletnum, 0);
    // Renumbering comes after a complete read, so a stopped one leaves the file's ID 5 where a
    // finished one would have 0.
    EXPECT_EQ(r.main->infomationlevel[0]->basic[0]->ID, 5);  // no renumbering
    EXPECT_TRUE(tw.LogContains(
        "InfomationLevel: level 1, Basics entry 2: \"Veloboom\" has no attribute \"Max\""));
}

TEST(LevelXmlReader, TheSecondStepRunsATenthOfAGameSecondAfterTheFirst) {
    TestWorld tw;
    TempDataDir dir;
    dir.Write("InfomationLevel.xml", LevelsDocument({LevelXml({BasicXml(3, 1)})}));
    auto& main = tw.Create("Main").AddComponent<ImportXMLParent>();
    // The first step ran inside the creation: records exist, with their initial values.
    ASSERT_EQ(main.infomationlevel.size(), 1u);
    EXPECT_EQ(main.countWaveEachLV[0], 1);
    EXPECT_EQ(main.infomationlevel[0]->basic[0]->health, 0);

    // Three frames take the game clock to 3/60 s, partway into the wait. The stopped second that
    // follows must add nothing to it, so the wait then resumes from 3/60 and not from zero or from
    // a full second.
    tw.Step(3);
    Time::SetScale(0);
    tw.Step(60);  // a second of frames with the game clock stopped
    EXPECT_EQ(main.infomationlevel[0]->basic[0]->health, 0);
    Time::SetScale(1);
    tw.Step(2);  // 5/60 s of game time
    EXPECT_EQ(main.infomationlevel[0]->basic[0]->health, 0);
    // The step is due at 0.1 s, which is 6/60: not yet reached at 5/60, passed at 7/60. Checking
    // on either side avoids depending on how rounding falls at exactly six frames.
    tw.Step(2);  // 7/60 s
    EXPECT_EQ(main.infomationlevel[0]->basic[0]->health, 30);
    EXPECT_TRUE(main.readFinished());
}

TEST(LevelXmlReader, ASixtyFirstLevelStopsTheReadAfterTheRecordsAreMade) {
    TestWorld tw;
    TempDataDir dir;
    std::vector<std::string> levels(61, LevelXml({BasicXml(0, 1)}));
    Readers r = ReadBoth(tw, dir, LevelsDocument(levels));
    EXPECT_EQ(r.main->infomationlevel.size(), 61u);
    // Index 59 is the 60th level, the last one with room in the count table. Records are made for
    // all 61 before the read gives up, which is why the list is longer than the table.
    EXPECT_EQ(r.main->countWaveEachLV[59], 1);
    EXPECT_EQ(r.main->infomationlevel[0]->basic[0]->health, 0);  // no values read
    EXPECT_FALSE(r.main->readFinished());
    EXPECT_TRUE(tw.LogContains("\"InfomationLevel\": level 61 is one too many"));
}

TEST(LevelXmlReader, DocumentsThatCannotBeReadMakeNoTable) {
    struct Case {
        const char* document;
        const char* log;
    };
    // The cases fail at successively later points: no file at all, text that does not parse, a
    // well-formed document lacking the declaration, and a proper root without the expected child.
    // A null document means that no file is written.
    for (Case c :
         {Case{nullptr, "\"InfomationLevel\" is missing"},
          Case{"<?xml version=\"1.0\"?><Root><InfomationLevels>", "is not well-formed XML"},
          Case{"<Root><InfomationLevels/></Root>", "has no root element after the XML declaration"},
          Case{"<?xml version=\"1.0\"?><Root><Levels/></Root>",
               "has no \"InfomationLevels\" element"}}) {
        TestWorld tw;
        TempDataDir dir;
        if (c.document) dir.Write("InfomationLevel.xml", c.document);
        auto& main = tw.Create("Main").AddComponent<ImportXMLParent>();
        tw.StepSeconds(0.2);
        EXPECT_TRUE(main.infomationlevel.empty());
        EXPECT_TRUE(tw.LogContains(c.log)) << tw.LogText();
    }
}

TEST(LevelXmlReader, AMainReaderThatIsNotEndlessReadsNothingAndSharesTheEditorBossTables) {
    TestWorld tw;
    TempDataDir dir;
    dir.Write("InfomationLevel.xml", LevelsDocument({LevelXml({BasicXml(0, 1)})}));
    auto& editor = AddInactive<ImportXML>(tw.world(), "Editor");
    auto& main = AddInactive<ImportXMLParent>(tw.world(), "Main");
    main.isEndless = false;
    main.importXML = &editor;
    // The flag and the link are set while both objects are inactive, because the creation hook of
    // the main reader acts on them. The editor is created first, so its own hook has run by the
    // time the main reader shares its tables.
    Activate(editor);
    Activate(main);
    tw.StepSeconds(0.2);
    // The file on disk is valid, so an empty table shows that the reader skipped it rather than
    // failed on it.
    EXPECT_TRUE(main.infomationlevel.empty());
    EXPECT_EQ(main.waveBoss, editor.waveBoss);  // the same array
    EXPECT_EQ(main.BossDone, editor.BossDone);
}
