#include <gtest/gtest.h>

#include <vector>

#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

// Five 600-wide cards in a 600-wide view at the screen's centre; all but the shown card
// may be hidden, as the boss screen does.
struct Carousel {
    TestWorld w;
    UiDriver ui{w};
    GameObject& canvas = ui.Canvas();
    GameObject& view = ui.Element("View", canvas, {600, 800});
    GameObject& content = ui.Element("Content", view, {600, 800});
    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    std::vector<int> changes;

    Carousel() {
        view.AddComponent<Image>();
        for (int i = 0; i < 5; ++i) ui.Element("Card" + std::to_string(i), content, {500, 700}).AddComponent<Image>();
        content.transform().GetChild(3)->gameObject().SetActive(false);
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = RectTransform::Of(content);
        snap = &view.AddComponent<ScrollSnap>();
        snap->onPageChange.AddListener([this](int page) { changes.push_back(page); });
        w.Step();
    }
    float ContentX() { return content.transform().localPosition().x; }
};

}  // namespace

TEST(CarouselTest, SnapsToTheNearestPageAfterADragAndReportsOnce) {
    Carousel c;
    ASSERT_EQ(c.snap->pageCount(), 5);
    // 400 px left is two thirds of a page: the next page.
    c.ui.Drag({740, 960}, {340, 960}, 8);
    EXPECT_EQ(c.snap->currentPage(), 1);
    c.w.StepSeconds(1.0);
    EXPECT_FALSE(c.snap->snapping());
    EXPECT_NEAR(c.ContentX(), -600, 0.01f);
    EXPECT_EQ(c.changes, std::vector<int>{1});

    // 200 px is a third: back where it was, no change to report.
    c.ui.Drag({740, 960}, {540, 960}, 8);
    c.w.StepSeconds(1.0);
    EXPECT_EQ(c.snap->currentPage(), 1);
    EXPECT_NEAR(c.ContentX(), -600, 0.01f);
    EXPECT_EQ(c.changes, std::vector<int>{1});

    // Two pages right in one drag goes past the first page and stops there.
    c.ui.Drag({260, 960}, {1060, 960}, 8);
    c.w.StepSeconds(1.0);
    EXPECT_EQ(c.snap->currentPage(), 0);
    EXPECT_NEAR(c.ContentX(), 0, 0.01f);
    EXPECT_EQ(c.changes, (std::vector<int>{1, 0}));
}

TEST(CarouselTest, DraggingPastTheLastPageStopsAtTheLast) {
    Carousel c;
    c.snap->GoToPage(4);
    c.w.StepSeconds(1.0);
    c.ui.Drag({900, 960}, {100, 960}, 8);
    c.w.StepSeconds(1.0);
    EXPECT_EQ(c.snap->currentPage(), 4);
    EXPECT_NEAR(c.ContentX(), -2400, 0.01f);
    EXPECT_EQ(c.changes, std::vector<int>{4});
}

TEST(CarouselTest, GoToPageGlidesThereAndReportsOnlyAChange) {
    Carousel c;
    c.snap->GoToPage(0);
    EXPECT_TRUE(c.changes.empty());
    c.snap->GoToPage(2);
    c.snap->GoToPage(2);
    c.w.StepSeconds(1.0);
    EXPECT_NEAR(c.ContentX(), -1200, 0.01f);
    EXPECT_EQ(c.changes, std::vector<int>{2});
    c.snap->GoToPage(99);
    EXPECT_EQ(c.snap->currentPage(), 4);
}

TEST(CarouselTest, ScrollViewReportsEveryMoveOfItsContent) {
    Carousel c;
    std::vector<Vector2> values;
    c.scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });
    c.snap->GoToPage(1);
    c.w.StepSeconds(1.0);
    ASSERT_FALSE(values.empty());
    size_t seen = values.size();
    c.w.Step(5);
    EXPECT_EQ(values.size(), seen);  // still: nothing to report
}
