/*
 * Reads language tables from XML and checks what lands in the map from key to text. The shipped
 * tables must hold every key; tables written to a temporary folder show what happens on a
 * duplicate key, broken markup, a missing file and nesting too deep. For those the global data
 * folder is pointed at the temporary one and set back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "foundation/Key.h"
#include "foundation/LanguageTableReader.h"
#include "foundation/PopupPaper.h"
#include "platform/resources/Resources.h"

using namespace platform;
using testing_support::TestWorld;

// Every shipped table answers every key the labels and the text pass ask for.
TEST(LanguageTables, EveryShippedTableHoldsEveryKey) {
    for (const char* name : {"paperEN", "paperVI", "paperJA", "paperPO", "paperSP"}) {
        TestWorld w;
        LanguageTable table;
        ASSERT_TRUE(LanguageTableReader::Read(name, table)) << name;
        for (Key key : kAllKeys) {
            auto it = table.find(KeyName(key));
            ASSERT_NE(it, table.end()) << name << " lacks " << KeyName(key);
            EXPECT_FALSE(it->second.empty()) << name << " " << KeyName(key);
        }
        // Each table also goes through PopupPaper, whose UpdateText fills its own texts, NameBoss
        // among them, and must not log a key without text.
        PopupPaper& paper = w.Create("PopupPaper").AddComponent<PopupPaper>();
        paper.Language = table;
        EXPECT_TRUE(paper.UpdateText()) << name;
        EXPECT_FALSE(w.LogContains("has no text")) << name << ": " << w.LogText();
        EXPECT_FALSE(paper.NameBoss[30].empty()) << name;
    }
}

TEST(LanguageTables, ReaderTakesInnerTextAndStopsAtADuplicate) {
    TestWorld w;
    testing_support::TempFolder data;
    std::filesystem::create_directories(data.path() / "Xml/PAPER");
    std::ofstream(data.File("Xml/PAPER/paperTest.xml"))
        << "<t>\n  <a>Hi <b>there</b></a>\n  <!-- note -->\n  <c>x</c>\n  <a>again</a>\n  <d>never</d>\n</t>";
    std::ofstream(data.File("Xml/PAPER/paperBroken.xml")) << "<t><a>open";
    // Kept for the last line of the test; without the way back, later tests would look for the
    // shipped tables in the temporary folder.
    const std::string shipped = Resources::dataDir();
    Resources::SetDataDir(data.path().string());

    LanguageTable table;
    // Reading fails at the second a, yet the table keeps what came before it: a with its first
    // text, the comment and c. d comes after and is missing.
    EXPECT_FALSE(LanguageTableReader::Read("paperTest", table));
    EXPECT_EQ(table.at("a"), "Hi there");
    EXPECT_EQ(table.at("#comment"), " note ");
    EXPECT_EQ(table.at("c"), "x");
    EXPECT_EQ(table.count("d"), 0u);
    EXPECT_TRUE(w.LogContains("holds the key \"a\" twice"));
    EXPECT_FALSE(LanguageTableReader::Read("paperBroken", table));
    EXPECT_TRUE(w.LogContains("\"Xml/PAPER/paperBroken\" is not well-formed XML"));
    EXPECT_FALSE(LanguageTableReader::Read("paperFr", table));
    EXPECT_TRUE(w.LogContains("\"Xml/PAPER/paperFr\" is missing"));
    Resources::SetDataDir(shipped);
}

// Markup nested far past any text's need: the entry is refused by name, the rest reads.
TEST(LanguageTables, ADeeplyNestedTextIsLeftOutNamingItsKey) {
    TestWorld w;
    testing_support::TempFolder data;
    std::filesystem::create_directories(data.path() / "Xml/PAPER");
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "<b>";
    deep += "x";
    for (int i = 0; i < 50000; ++i) deep += "</b>";
    // Three levels are fine, and as this entry sits behind the refused one, it also shows that
    // reading goes on.
    std::string fine = "<i><i><i>ok</i></i></i>";
    std::ofstream(data.File("Xml/PAPER/paperDeep.xml")) << "<t><a>1</a><deep>" << deep << "</deep><c>" << fine << "</c></t>";
    const std::string shipped = Resources::dataDir();
    Resources::SetDataDir(data.path().string());

    LanguageTable table;
    // Unlike a duplicate key, a text nested too deep does not fail the read; its key is just left
    // out.
    EXPECT_TRUE(LanguageTableReader::Read("paperDeep", table));
    EXPECT_EQ(table.at("a"), "1");
    EXPECT_EQ(table.count("deep"), 0u);
    EXPECT_EQ(table.at("c"), "ok");
    EXPECT_TRUE(w.LogContains("\"Xml/PAPER/paperDeep\": the text of \"deep\" nests deeper than")) << w.LogText();
    Resources::SetDataDir(shipped);
}
