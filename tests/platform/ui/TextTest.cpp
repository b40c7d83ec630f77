/*
 * Follows text from its markup to the item that is drawn: parsing colour tags, choosing and
 * measuring a font, breaking lines, fitting a size and emitting runs. The label tests change a
 * Text and then look up its draw item with FindText, asking again after a change because an
 * earlier item describes the earlier state. The others call RichText, FontLibrary or TextLayout
 * directly and still create a TestWorld, in two cases to read its log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/render/DrawList.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMesh.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

// Lets an expected colour be written with the bytes of its tag: #00D2D9 becomes Hex(0, 0xD2,
// 0xD9).
Color Hex(uint8_t r, uint8_t g, uint8_t b) { return Color(Color32(r, g, b)); }

}  // namespace

TEST(TextTest, ColourTagsSplitTheTextIntoRuns) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    Text& label = ui.Label(canvas, "Win <color=red>500</color> gold and <color=\"#00D2D9\">2 gems</color>!", {800, 100});
    label.SetColor(Color::white());

    // The search text has no tags and crosses from one run into the next, so it is matched against
    // the joined text of the item.
    const DrawItem* item = ui.FindText("Win 500 gold");
    ASSERT_NE(item, nullptr);
    // Fatal on purpose: the loop below indexes five runs and would read past the end of a shorter
    // list.
    ASSERT_EQ(item->runs.size(), 5u);
    const struct {
        const char* text;
        Color color;
    } expected[] = {{"Win ", Color::white()},        {"500", Hex(255, 0, 0)}, {" gold and ", Color::white()},
                    {"2 gems", Hex(0, 0xD2, 0xD9)}, {"!", Color::white()}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(item->runs[i].text, expected[i].text);
        EXPECT_EQ(item->runs[i].color, expected[i].color) << i;
    }
    EXPECT_EQ(label.plainText(), "Win 500 gold and 2 gems!");
}

TEST(TextTest, RichTextEdgeCases) {
    TestWorld w;
    std::vector<RichSpan> spans;
    // Nested tags stack and unstack; style tags vanish.
    RichText::Parse("<color=yellow>a<color=#0000FF80>b</color>c</color><b>d</b>", spans);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "a");
    // The fourth byte of the tag is alpha: 0x80 is 128.
    EXPECT_EQ(*spans[1].color, Color(Color32(0, 0, 255, 128)));
    EXPECT_EQ(spans[2].text, "c");
    // Closing the inner tag brings back the yellow of the outer one instead of dropping to no
    // colour.
    EXPECT_EQ(*spans[2].color, Hex(255, 255, 0));
    EXPECT_EQ(spans[3].text, "d");
    // An empty colour means that no colour tag was open; the bold tag leaves neither text nor
    // colour behind.
    EXPECT_FALSE(spans[3].color);

    // What is not a well-formed tag stays as written; an open colour runs to the end.
    EXPECT_EQ(RichText::Strip("3 < 4 </color> <color=red"), "3 < 4 </color> <color=red");
    // Parsed into the spans of the text before: none of theirs is left over.
    RichText::Parse("<color=lime>go", spans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "go");
    EXPECT_EQ(*spans[0].color, Hex(0, 255, 0));
    // The first span held lime a moment ago. Its colour has to be cleared when the vector is
    // reused, or "x" would inherit it.
    RichText::Parse("x<color=red>y</color>", spans);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "x");
    EXPECT_FALSE(spans[0].color);
    EXPECT_EQ(spans[1].text, "y");

    // An unknown colour keeps its tag, and then the closing tag has nothing to close.
    EXPECT_EQ(RichText::Strip("<color=#XYZ>bad</color>"), "<color=#XYZ>bad</color>");
    EXPECT_TRUE(w.LogContains("unknown colour in tag <color=#XYZ>"));
}

TEST(TextTest, FadesReachTaggedRunsAndTheOutline) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    Text& label = ui.Label(canvas, "<color=red>Hot</color>", {400, 100});
    auto& outline = label.gameObject().AddComponent<Outline>();
    outline.effectColor = Color::black();
    label.SetFontStyle(FontStyle::Italic);
    // The tag sets the run's colour and the outline has one of its own, yet both must fade with
    // the label: a full alpha of 1 times 0.5 gives 0.5.
    label.SetAlpha(0.5f);
    const DrawItem* item = ui.FindText("Hot");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->runs[0].color.a, 0.5f);
    EXPECT_TRUE(item->italic);
    EXPECT_TRUE(item->outline);
    EXPECT_FLOAT_EQ(item->outlineColor.a, 0.5f);
    label.SetAlpha(0.0f);
    // A label faded out completely emits no draw item, so the lookup returns null.
    EXPECT_EQ(ui.FindText("Hot"), nullptr);
}

TEST(TextTest, BestFitShrinksLongTextIntoItsBox) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    Text& label = ui.Label(canvas, "Upgrade your fighter to beat the boss of the day", {400, 120});
    label.SetFontSize(60);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(10);
    label.SetResizeTextMaxSize(60);

    int fitted = label.shownFontSize();
    // Staying below the maximum matters for the check further down: fitted + 1 is then still a
    // size the search was allowed to pick.
    EXPECT_LT(fitted, 60);
    EXPECT_GE(fitted, 10);
    // Measured with the same default face as the label, without bold or italic, so that the sizes
    // can be compared.
    FontKey key = FontLibrary::KeyFor("", false, false, label.plainText());
    Vector2 at = TextLayout::Measure(label.plainText(), key, static_cast<float>(fitted), 400, 1.0f);
    EXPECT_LE(at.y, 120.01f);
    Vector2 above = TextLayout::Measure(label.plainText(), key, static_cast<float>(fitted + 1), 400, 1.0f);
    // One size up no longer fits in the height of 120, so the result is the largest fitting size
    // and not merely one that fits.
    EXPECT_GT(above.y, 120.0f);

    // A short word takes the largest size; nothing fitting takes the smallest.
    label.SetText("OK");
    EXPECT_EQ(label.shownFontSize(), 60);
    // 400 wide letters in a box of 40 x 12 do not fit even at size 10; the search stops at the
    // minimum rather than going below it.
    label.SetText(std::string(400, 'W'));
    RectTransform::Of(label.gameObject()).SetSizeDelta({40, 12});
    EXPECT_EQ(label.shownFontSize(), 10);
    // The drawn size is the fitted one.
    const DrawItem* item = ui.FindText("WWW");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->fontSize, 10.0f);
}

// The backends break lines only at '\n': a wrapped text reaches them with the breaks the
// layout measured, the blank before each break left out, and its colour runs kept.
TEST(TextTest, WrappedTextIsDrawnWithTheMeasuredBreaks) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    Text& label = ui.Label(canvas, "Join <color=red>our</color> community\nnow", {300, 200});
    label.SetFontSize(40);
    const DrawItem* item = ui.FindText("Join");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->runs.size(), 3u);
    EXPECT_EQ(item->text(), "Join our\ncommunity\nnow");
    EXPECT_EQ(item->runs[1].text, "our");
    // The blank replaced by the break came after the closing tag, so the break opens the untagged
    // run and the red run keeps just its word.
    EXPECT_EQ(item->runs[2].text, "\ncommunity\nnow");

    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    item = ui.FindText("Join");
    ASSERT_NE(item, nullptr);
    // Without wrapping, the line break written in the text itself is still there.
    EXPECT_EQ(item->text(), "Join our community\nnow");

    // A text without tags, and one whose '<' opens no tag, is one run, wrapped the same way.
    label.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    for (const char* text : {"Join our community\nnow", "Join <our community\nnow"}) {
        label.SetText(text);
        item = ui.FindText("Join");
        ASSERT_NE(item, nullptr) << text;
        ASSERT_EQ(item->runs.size(), 1u) << text;
        EXPECT_EQ(item->runs[0].color, item->color) << text;
        const std::string shown = item->text();
        // The second text is one character longer, so where it wraps depends on the font; it gets
        // a count of breaks, and the exact layout is checked for the first text alone.
        EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 2) << text;
        // Index 5 is the character after "Join ", which is '<' in the second text.
        if (text[5] != '<') {
            EXPECT_EQ(shown, "Join our\ncommunity\nnow");
        }
        // Wrapping changes what is drawn, not the label's own text.
        EXPECT_EQ(label.plainText(), text);
    }
}

TEST(TextTest, MissingFontFallsBackAndSaysSoOnce) {
    TestWorld w;
    FontKey missing{"NoSuchFontAnywhere", false, false, false};
    FontKey standard{"", false, false, false};
    // Asked twice so that a message logged per lookup would be counted as 2 below.
    float a = FontLibrary::Shared().LineWidth("Hello", missing, 20);
    float b = FontLibrary::Shared().LineWidth("Hello", missing, 20);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, FontLibrary::Shared().LineWidth("Hello", standard, 20));
    EXPECT_EQ(w.LogCount("Font \"NoSuchFontAnywhere\" not found"), 1);
    // Real metrics: a wide letter is wider than a narrow one.
    EXPECT_GT(FontLibrary::Shared().LineWidth("WWW", standard, 20), FontLibrary::Shared().LineWidth("iii", standard, 20));
    // Japanese text is measured in the CJK face.
    FontKey japanese = FontLibrary::KeyFor("", false, false, "ボス");
    // KeyFor was given no CJK flag; it sets it from the characters of the text.
    EXPECT_TRUE(japanese.cjk);
    EXPECT_GT(FontLibrary::Shared().LineWidth("ボス", japanese, 20), 30.0f);
}

TEST(TextTest, LinesBreakBetweenWordsAndInsideOverlongOnes) {
    TestWorld w;
    FontKey key{"", false, false, false};
    std::vector<TextLine> lines;
    float space = FontLibrary::Shared().LineWidth("aaaa aaaa", key, 20);
    // Two words and one pixel of slack fit on a line, a third word does not, which gives the lines
    // "aaaa aaaa ", "aaaa" and "b".
    TextLayout::BreakLines("aaaa aaaa aaaa\nb", key, 20, space + 1, lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].length, 10u);  // "aaaa aaaa " : the blank ends the line
    // The '\n' is at index 14, so the next line begins at 15.
    EXPECT_EQ(lines[2].begin, 15u);
    // A word with no blank to break at is cut between letters as soon as the next one would pass
    // 60.
    TextLayout::BreakLines("abcdefghijklmnopqrstuvwxyz", key, 20, 60, lines);
    EXPECT_GT(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(l.width, 60.0f);
}

TEST(TextTest, TextMeshDrawsInWorldUnitsAtItsAnchor) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& label = w.Create("LevelNumber");
    label.transform().SetPosition({2, 3, 0});
    auto& mesh = label.AddComponent<TextMesh>();
    mesh.text = "12";
    mesh.characterSize = 0.1f;
    mesh.fontSize = 50;
    mesh.anchor = TextAlign::MiddleCenter;
    const DrawItem* item = ui.FindText("12");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->space, DrawSpace::World);
    // With a centred anchor the middle of the text is the object's position.
    EXPECT_EQ(item->center, Vector2(2, 3));
    // Size 50 times a character size of 0.1 is 5, and a further tenth gives 0.5 world units.
    EXPECT_FLOAT_EQ(item->fontSize, 0.5f);
    mesh.text = "7";
    mesh.anchor = TextAlign::LowerLeft;
    item = ui.FindText("7");
    ASSERT_NE(item, nullptr);
    // Half the size is taken off the centre to get the lower left corner, which is now the point
    // at (2, 3).
    EXPECT_NEAR(item->center.x - item->size.x * 0.5f, 2, 1e-4f);
    EXPECT_NEAR(item->center.y - item->size.y * 0.5f, 3, 1e-4f);
    label.SetActive(false);
    EXPECT_EQ(ui.FindText("7"), nullptr);
}
