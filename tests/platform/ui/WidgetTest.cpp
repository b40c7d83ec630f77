/*
 * Drives the widgets as a user would, with taps, drags and keys, and also through their setters.
 * Each test puts its widget together by hand, and most record what the listeners hear, so that
 * missing, repeated or misordered notifications show up as well as wrong values. Anchored
 * positions are offsets from the parent's centre unless the anchors are changed, while taps use
 * screen pixels, where the centre is (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiSpriteSizes.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::UiDriver;

TEST(WidgetTest, ToggleFlipsOnTapAndAGroupKeepsOneOn) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    auto& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        GameObject& g = ui.Element("Toggle" + std::to_string(i), canvas, {100, 100}, {-200.0f + 200 * i, 0});
        g.AddComponent<Image>();
        GameObject& check = ui.Element("Check", g, {50, 50});
        auto& t = g.AddComponent<Toggle>();
        // The toggle shows its state by enabling and disabling this image.
        t.graphic = &check.AddComponent<Image>();
        // The first toggle starts on. The state is set silently and before the listener is added,
        // so heard begins empty.
        t.SetIsOnWithoutNotify(i == 0);
        t.SetGroup(&group);
        t.onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    ui.Tap(toggles[2]->gameObject());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The order counts: the group turns the old toggle off before the new one reports that it is
    // on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    // The one that is on stays on when tapped again.
    ui.Tap(toggles[2]->gameObject());
    EXPECT_TRUE(toggles[2]->isOn());
    // With this flag set, the same tap that was refused above turns the toggle off and leaves the
    // group with none on.
    group.allowSwitchOff = true;
    ui.Tap(toggles[2]->gameObject());
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST(WidgetTest, SliderClampsRoundsAndReportsChanges) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& bar = ui.Element("Volume", canvas, {500, 50});
    bar.AddComponent<Image>();
    GameObject& fill = ui.Element("Fill", bar, {0, 0});
    auto& slider = bar.AddComponent<Slider>();
    slider.fillRect = RectTransform::Of(fill);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(7.0f);
    slider.SetValue(-1.0f);
    // Four calls give three reports: the repeated 0.5 is silent, 7 is clamped to 1 and -1 to 0.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    slider.SetValueWithoutNotify(0.25f);
    EXPECT_EQ(heard.size(), 3u);
    // The fill has no size of its own; the slider stretches it by moving its right anchor to the
    // value's share of the range.
    EXPECT_FLOAT_EQ(RectTransform::Of(fill).anchorMax().x, 0.25f);

    // A press at three quarters of the bar sets the value there.
    ui.Tap({540 + 125, 960});
    // The bar is 500 wide and starts at x = 290, so x = 665 is 375 along it, and 375 / 500 = 0.75.
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);

    slider.wholeNumbers = true;
    slider.maxValue = 10;
    // The range now runs from 0 to 10 in whole steps, so 3.6 is no longer clamped to 1 but rounded
    // to 4.
    slider.SetValue(3.6f);
    EXPECT_EQ(slider.value(), 4.0f);
}

TEST(WidgetTest, DropdownShowsItsChoiceAndReportsOnlyChanges) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& box = ui.Element("Language", canvas, {400, 80}, {0, 300});
    box.AddComponent<Image>();
    auto& dropdown = box.AddComponent<Dropdown>();
    dropdown.captionText = &ui.Label(box, "", {400, 80});
    dropdown.AddOptions({"English", "Tiếng Việt"});
    std::vector<int> heard;
    dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    // The caption shows the first option as soon as options are added, before a value has been
    // set.
    EXPECT_EQ(dropdown.captionText->text(), "English");
    dropdown.SetValue(0);
    EXPECT_TRUE(heard.empty());
    dropdown.SetValue(5);
    // Index 5 is beyond the two options and is clamped to the last one, 1.
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.captionText->text(), "Tiếng Việt");

    // Open, pick English.
    ui.Tap(box);
    ASSERT_TRUE(dropdown.isShown());
    // The caption reads "Tiếng Việt" at this point, so the text "English" can be found in the
    // opened list alone.
    ASSERT_TRUE(ui.TapText("English"));
    EXPECT_FALSE(dropdown.isShown());
    // The 1 is from the clamped SetValue above, the 0 from the pick; setting 0 at the start added
    // nothing.
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));
    // Open and tap beside the list: it closes and nothing changes.
    ui.Tap(box);
    ui.Tap({100, 100});
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_EQ(heard.size(), 2u);
}

TEST(WidgetTest, ScrollViewReportsContentMovedByCode) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& view = ui.Element("Map", canvas, {1080, 1000});
    view.AddComponent<Image>();
    GameObject& content = ui.Element("Scroll", view, {1080, 3000});
    auto& r = RectTransform::Of(content);
    // Anchors and pivot at the top middle make a y of 0 mean that the content's top edge meets the
    // view's; a larger y moves the content up.
    r.SetAnchors({0.5f, 1}, {0.5f, 1});
    r.SetPivot({0.5f, 1});
    r.SetAnchoredPosition({0, 0});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = r;
    scroll.horizontal = false;
    std::vector<Vector2> heard;
    scroll.onValueChanged.AddListener([&](Vector2 v) { heard.push_back(v); });
    w.Step();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // the top shows

    // Drops whatever the first Step reported, so that the next check sees just the move made by
    // code.
    heard.clear();
    r.SetAnchoredPosition({0, 1000});
    w.Step();
    ASSERT_EQ(heard.size(), 1u);
    // Content of 3000 in a view of 1000 can travel 2000. The position is 1 at the top and 0 at the
    // bottom, so y = 1000 is 0.5 and position 0 is y = 2000.
    EXPECT_NEAR(heard[0].y, 0.5f, 1e-4f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(r.anchoredPosition().y, 2000, 0.01f);

    // A drag moves the content with the finger; an elastic view springs back from past its end.
    scroll.SetVerticalNormalizedPosition(1.0f);
    w.Step();
    // Without inertia the content stops where the finger lets go, so the 300 pixels dragged can be
    // checked exactly.
    scroll.inertia = false;
    ui.Drag({540, 900}, {540, 1200}, 6);
    EXPECT_NEAR(r.anchoredPosition().y, 300, 0.01f);
    scroll.inertia = true;
    // Pulling down 1000 from y = 300 goes far past the top end at 0; two seconds give the spring
    // time to settle.
    ui.Drag({540, 1200}, {540, 200}, 6);
    w.StepSeconds(2.0);
    EXPECT_NEAR(r.anchoredPosition().y, 0, 0.5f);
}

TEST(WidgetTest, InputFieldTypesAndEndsEditing) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& box = ui.Element("Name", canvas, {400, 80});
    box.AddComponent<Image>();
    auto& field = box.AddComponent<InputField>();
    field.textComponent = &ui.Label(box, "", {400, 80});
    field.characterLimit = 3;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    ui.Tap(box);
    ASSERT_TRUE(field.isFocused());
    // Each key is held for one frame and released for one, so four separate presses are seen. The
    // limit of 3 drops the C.
    for (KeyCode k : {KeyCode::A, KeyCode::Alpha7, KeyCode::B, KeyCode::C}) {
        w.KeyDown(k);
        w.Step();
        w.KeyUp(k);
        w.Step();
    }
    EXPECT_EQ(field.text(), "a7b");
    EXPECT_EQ(field.textComponent->text(), "a7b");
    w.KeyDown(KeyCode::Return);
    w.Step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"a7b"});

    // A tap elsewhere also ends editing.
    ui.Tap(box);
    ui.Tap({100, 100});
    w.Step();
    EXPECT_FALSE(field.isFocused());
    // The text was not changed this time, and the end of editing is reported all the same.
    EXPECT_EQ(ended.size(), 2u);
}

TEST(WidgetTest, NativeSizeComesFromTheSpriteSizes) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& icon = ui.Element("Icon", canvas, {10, 10});
    auto& image = icon.AddComponent<Image>("coin");
    // The native size is looked up here by sprite name; a name without an entry leaves the
    // rectangle as it was.
    w->Module<UiSpriteSizes>().Set("coin", {64, 48});
    image.SetNativeSize();
    EXPECT_EQ(RectTransform::Of(icon).size(), Vector2(64, 48));
    image.sprite = "unknown";
    image.SetNativeSize();
    EXPECT_EQ(RectTransform::Of(icon).size(), Vector2(64, 48));
}

TEST(WidgetTest, ClonedButtonKeepsNoListenerOfTheOriginal) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    int clicks = 0;
    GameObject& original = ui.Button("Level", canvas, {100, 100}, {-300, 0}, &clicks);
    GameObject& copy = Clone(original, &canvas.transform());
    // The copy is moved 600 away from the original, so a tap on one cannot land on the other.
    RectTransform::Of(copy).SetAnchoredPosition({300, 0});
    ui.Tap(copy);
    // The listener added in code is not cloned, so the copy does not count into clicks.
    EXPECT_EQ(clicks, 0);
    ui.Tap(original);
    EXPECT_EQ(clicks, 1);
}
