/*
 * Feeds damaged copies of the packaged XML tables to the components that read them. ReadMutants
 * drives every test here: it loads the packaged text, has a seeded TableMutator alter it, writes
 * the result under the same name into a TempDataDir and passes that folder and a new TestWorld to
 * the test's callback. The callback runs one reader and returns whether it took the table; a
 * refusal has to be matched by a warning or an error in that world's log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "LevelXmlFixture.h"
#include "common/TableMutator.h"
#include "common/TestWorld.h"
#include "foundation/LanguageTableReader.h"
#include "foundation/PopupPaper.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "leveldata/Level_Of_Difficulty.h"
#include "platform/resources/Resources.h"

using namespace platform;
using testing_support::TableMutator;
using testing_support::TestWorld;

namespace {

// A table that can't be loaded becomes an empty string, which ReadMutants turns into a failed
// assertion before any mutant is made.
std::string Shipped(const std::string& name) { return Resources::LoadText(name).value_or(""); }

bool LoggedAFault(const TestWorld& tw) {
    for (const auto& line : tw.log())
        if (line.level == LogLevel::Error || line.level == LogLevel::Warning) return true;
    return false;
}

// Each mutant of a packaged table goes through its reader in a world of its own; none may
// crash or hang, and a reader that refuses any of it (`read` returns false) says so in the log.
void ReadMutants(const std::string& file, int count, uint32_t seed,
                 const std::function<bool(TestWorld&, TempDataDir&)>& read) {
    const std::string original = Shipped(file);
    ASSERT_FALSE(original.empty()) << file;
    TableMutator mutator(original, TableMutator::Format::Xml, seed);
    for (int i = 0; i < count; ++i) {
        const std::string mutant = mutator.Next();
        // The world's seed moves with the index, so mutant 5 of the campaign table runs with 1901
        // + 5 = 1906, while the mutator is seeded once for the whole table.
        TestWorld tw(seed + static_cast<uint32_t>(i), LogLevel::Info);
        TempDataDir dir;
        // The language tables are named with a folder in front, so that folder has to exist inside
        // the temporary one before the write.
        std::filesystem::create_directories((std::filesystem::path(dir.path()) / file).parent_path());
        dir.Write(file, mutant);
        if (!read(tw, dir)) {
            EXPECT_TRUE(LoggedAFault(tw)) << file << " mutant " << i << " (" << mutator.what() << ") was refused silently";
        }
    }
}

bool ReadEditorTable(TestWorld& tw, const std::string& file, int levels) {
    auto& table = AddInactive<ImportXML>(tw.world(), "Table");
    table._FileName = file;
    table.isCanBeReadXML = true;
    table.tongsolv = levels;
    // The fields are set and the list emptied before Activate, so the size check below counts only
    // entries that came from this read.
    table.infomationlevel.clear();
    Activate(table);
    if (static_cast<int>(table.infomationlevel.size()) < levels) return false;
    for (const auto& level : table.infomationlevel)
        if (!level) return false;
    return true;
}

}  // namespace

TEST(TableMutation, TheCampaignTableReaderSurvivesItsMutants) {
    ReadMutants("CampaignLevels.xml", 200, 1901,
                [](TestWorld& tw, TempDataDir&) { return ReadEditorTable(tw, "CampaignLevels.xml", 60); });
}

TEST(TableMutation, TheBossTableReaderSurvivesItsMutants) {
    ReadMutants("BossLevels.xml", 300, 1902,
                [](TestWorld& tw, TempDataDir&) { return ReadEditorTable(tw, "BossLevels.xml", 30); });
}

TEST(TableMutation, TheEndlessAndWaveTestReadersSurviveTheirMutants) {
    // Both texts are fetched before ReadMutants puts any mutant in place, so the reader not under
    // test gets the packaged table.
    const std::string endlessTable = Shipped("InfomationLevel.xml");
    const std::string waveTestTable = Shipped("InfomationLevelTest.xml");
    for (const bool endless : {true, false}) {
        ReadMutants(endless ? "InfomationLevel.xml" : "InfomationLevelTest.xml", 300, endless ? 1903 : 1904,
                    [&](TestWorld& tw, TempDataDir& dir) {
                        // The other reader gets its table whole.
                        if (endless)
                            dir.Write("InfomationLevelTest.xml", waveTestTable);
                        else
                            dir.Write("InfomationLevel.xml", endlessTable);
                        auto& main = tw.Create("Main").AddComponent<ImportXMLParent>();
                        auto& test = AddInactive<ImportXMLTest>(tw.world(), "Test");
                        test.InfoOfEndless = &main;
                        Activate(test);
                        tw.StepSeconds(0.2);
                        if (endless) main.XepRanDom();
                        return endless ? main.readFinished() : test.readFinished();
                    });
    }
}

TEST(TableMutation, TheDifficultyPresetReaderSurvivesItsMutants) {
    ReadMutants("Info_Difficulty.xml", 300, 1905, [](TestWorld& tw, TempDataDir&) {
        tw.Create("Presets").AddComponent<Level_Of_Difficulty>();
        tw.Step(2);
        // This callback never reports a refusal, so the log is not examined and only a crash or a
        // hang can fail the test.
        return true;
    });
}

TEST(TableMutation, TheLanguageTableReaderSurvivesItsMutants) {
    for (const char* name : {"paperEN", "paperJA"}) {
        const std::string file = std::string(LanguageTableReader::kFolder) + name + ".xml";
        ReadMutants(file, 300, 1906, [&](TestWorld& tw, TempDataDir&) {
            LanguageTable table;
            if (!LanguageTableReader::Read(name, table)) return false;
            // The labels take their texts: a text that went missing is named there.
            PopupPaper& paper = tw.Create("PopupPaper").AddComponent<PopupPaper>();
            paper.Language = table;
            // A table that parses but leaves a label without its text also counts as refused, and
            // so needs a logged fault too.
            return paper.UpdateText();
        });
    }
}
