/*
 * Checks InvariantNumber's parsing and formatting, and ReadXML's lookups by index, attribute and
 * name against a small file written to a TempDataDir.
 */
#include <gtest/gtest.h>

#include "LevelXmlFixture.h"
#include "common/TestWorld.h"
#include "leveldata/InvariantNumber.h"
#include "leveldata/ReadXML.h"

using testing_support::TestWorld;

TEST(InvariantNumber, ReadsOneFormatOnly) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    for (Case c : {Case{"1.5", true, 1.5f}, Case{" -0.25 ", true, -0.25f}, Case{"+3", true, 3},
                   Case{".5", true, 0.5f}, Case{"1e2", true, 100}, Case{"1,5", false, 0},
                   Case{"1,000", false, 0}, Case{"", false, 0}, Case{"inf", false, 0},
                   Case{"nan", false, 0}, Case{"+-1", false, 0}, Case{"2x", false, 0}}) {
        // No case parses to -99, so finding it afterwards proves that a refused text leaves the
        // output alone.
        float f = -99;
        EXPECT_EQ(InvariantNumber::ParseFloat(c.text, f), c.ok) << c.text;
        if (c.ok)
            EXPECT_FLOAT_EQ(f, c.value) << c.text;
        else
            EXPECT_EQ(f, -99) << c.text;
    }
    int n = 0;
    EXPECT_TRUE(InvariantNumber::ParseInt(" 42", n));
    EXPECT_EQ(n, 42);
    EXPECT_FALSE(InvariantNumber::ParseInt("2.5", n));
    EXPECT_FALSE(InvariantNumber::ParseInt("99999999999", n));
    // Neither the fraction nor the number too big for a 32-bit int has overwritten the 42 parsed
    // first.
    EXPECT_EQ(n, 42);
    for (float f : {0.1f, -1.32f, 1e-7f, 33.3f, 123456.75f}) {
        float back = 0;
        ASSERT_TRUE(InvariantNumber::ParseFloat(InvariantNumber::Format(f), back));
        // The comparison is exact: Format must write enough digits for the very same float to be
        // read back.
        EXPECT_EQ(back, f);
    }
}

TEST(ReadXML, FindsNodesByIndexAttributeAndName) {
    TestWorld tw;
    TempDataDir dir;
    dir.Write("Missions.xml",
              "<Missions><Quest id=\"a\"/><!-- note --><Quest id=\"b\" n=\"2\"/>"
              "<Group><Item/><Item id=\"x\"/></Group></Missions>");
    // With -1 the list holds the root's own children, comment included: Quest a, comment, Quest b,
    // Group. That is why b sits at index 2.
    Core::Xml::ReadXML all("Missions", -1);
    EXPECT_EQ(all.size(), 4u);
    EXPECT_STREQ(all.getDataByIndex(2).attribute("n").value(), "2");
    EXPECT_FALSE(all.getDataByIndex(4));
    EXPECT_FALSE(all.getDataByIndex(-1));
    EXPECT_STREQ(all.getDataByValue("id", "b").attribute("n").value(), "2");
    EXPECT_FALSE(all.getDataByValue("id", "B"));
    EXPECT_TRUE(tw.LogContains("node 1 has no attribute \"id\""));  // the comment
    EXPECT_STREQ(all.getDataByName("Group").name(), "Group");

    // Index 3 is Group, so the list now holds its two Items; the search for "x" has to get past
    // the first, which has no id.
    Core::Xml::ReadXML group("Missions", 3);
    EXPECT_EQ(group.size(), 2u);
    EXPECT_TRUE(group.getDataByValue("id", "x"));

    Core::Xml::ReadXML missing("Nothing", -1);
    EXPECT_EQ(missing.size(), 0u);
    EXPECT_TRUE(tw.LogContains("\"Nothing\" is missing"));
    Core::Xml::ReadXML beyond("Missions", 9);
    EXPECT_EQ(beyond.size(), 0u);
}
