/*
 * Puts canvases and elements on screens of several sizes and compares their rectangles in pixels
 * and in canvas units. The scaler turns the screen size into one factor, the canvas takes its own
 * size from that, and anchored elements place themselves inside the canvas. Some checks read right
 * after a change and others step the world first so that a frame lays things out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::UiDriver;

TEST(CanvasLayoutTest, ScalerBlendsWidthAndHeightInLogSpace) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    auto& scaler = *canvas.GetComponent<CanvasScaler>();
    struct Case {
        int width, height;
        // A match of 0 follows the width alone and 1 the height alone. Between them the logarithms
        // are averaged, so one half gives the geometric mean: for 1080 x 2340 that is sqrt(1 *
        // 1.21875) = 1.104, where a plain average would give 1.109.
        float match, scale;
    };
    // Reference 1080 x 1920.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},  {1080, 1920, 1.0f, 1.0f},  {1080, 1920, 0.5f, 1.0f},
        // 9:19.5: the height is 2340/1920 of the reference.
        {1080, 2340, 0.0f, 1.0f},  {1080, 2340, 1.0f, 1.21875f},  {1080, 2340, 0.5f, std::sqrt(1.21875f)},
        // 3:4: 1440 x 1920 is wider than the reference.
        {1440, 1920, 0.0f, 1.33333f},  {1440, 1920, 1.0f, 1.0f},  {1440, 1920, 0.5f, std::sqrt(1.33333f)},
        // Half the pixels of 9:16 at every blend.
        {540, 960, 0.3f, 0.5f},
    };
    for (const auto& c : cases) {
        ui.SetScreen(c.width, c.height);
        // No step follows, so the factor has to reflect the new screen and match as soon as it is
        // read.
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.resultingScale(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
    }
}

TEST(CanvasLayoutTest, CanvasSpansTheScreenInItsOwnUnits) {
    TestWorld w;
    UiDriver ui(w);
    ui.SetScreen(1080, 2340);
    GameObject& canvas = ui.Canvas("Canvas", 0, 1.0f);
    // No frame has run yet, so the layout is asked for directly. Matching the height gives 2340 /
    // 1920 = 1.21875, which leaves the canvas 1920 units high and about 886 wide.
    canvas.GetComponent<Canvas>()->UpdateLayout();
    Rect r = RectTransform::Of(canvas).rect();
    EXPECT_NEAR(r.width, 1080 / 1.21875f, 0.01f);
    EXPECT_NEAR(r.height, 1920, 0.01f);
    Rect onScreen = RectTransform::Of(canvas).worldRect();
    EXPECT_NEAR(onScreen.width, 1080, 0.01f);
    EXPECT_NEAR(onScreen.height, 2340, 0.01f);
}

TEST(CanvasLayoutTest, AnchoredElementsFollowTheirEdgeWhenTheScreenChanges) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& topBar = ui.Element("TopBar", canvas, {1080, 150});
    auto& bar = RectTransform::Of(topBar);
    bar.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The pivot sits on the bar's top edge, so the anchored -20 is the gap below the top of the
    // screen: 1900 of 1920, then 2380 of 2400.
    bar.SetPivot({0.5f, 1.0f});
    bar.SetAnchoredPosition({0, -20});
    GameObject& panel = ui.Element("Panel", canvas, {0, 0});
    RectTransform::Of(panel).Stretch();
    // A stretched element keeps its margins instead of its size. On the taller screen its top edge
    // is 2400 - 40 = 2360 and its offsets are unchanged.
    RectTransform::Of(panel).SetOffsetMin({10, 30});
    RectTransform::Of(panel).SetOffsetMax({-10, -40});

    w.Step();
    EXPECT_NEAR(bar.worldRect().yMax(), 1900, 0.01f);
    ui.SetScreen(1080, 2400);
    w.Step();
    EXPECT_NEAR(bar.worldRect().yMax(), 2380, 0.01f);
    EXPECT_EQ(bar.anchoredPosition(), Vector2(0, -20));
    Rect p = RectTransform::Of(panel).worldRect();
    EXPECT_NEAR(p.xMin(), 10, 0.01f);
    EXPECT_NEAR(p.yMin(), 30, 0.01f);
    EXPECT_NEAR(p.yMax(), 2360, 0.01f);
    EXPECT_EQ(RectTransform::Of(panel).offsetMax(), Vector2(-10, -40));
}

// A run no one watches (headless, no picture) draws no items, yet what drawing keeps up for
// the game (the canvas's layout, which hit-testing and game code read) goes on.
TEST(CanvasLayoutTest, AnUnwatchedFrameDrawsNothingButStillLaysOutTheCanvas) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    auto& bar = RectTransform::Of(ui.Element("TopBar", canvas, {1080, 150}));
    bar.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    bar.SetPivot({0.5f, 1.0f});
    bar.SetAnchoredPosition({0, -20});
    w.Create("ship").AddComponent<SpriteRenderer>("Ship");
    auto& list = w->Module<DrawList>();
    w.Step();
    EXPECT_FALSE(list.items().empty());

    list.SetWatched(false);
    // Queued by hand so that a leftover would show later: once watching resumes, the ship alone
    // must make up the one item.
    list.Queue(DrawItem{});
    ui.SetScreen(1080, 2400);
    w.Step();
    EXPECT_TRUE(list.items().empty());
    // The bar has followed the new screen height although the frame produced no items.
    EXPECT_NEAR(bar.worldRect().yMax(), 2380, 0.01f);

    list.SetWatched(true);
    w.Step();
    ASSERT_EQ(list.items().size(), 1u);  // the item queued while unwatched was dropped
    EXPECT_EQ(list.items()[0].sprite, "Ship");
}

TEST(CanvasLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& row = ui.Element("Row", canvas, {200, 100});
    auto& r = RectTransform::Of(row);
    r.SetAnchors({0, 0}, {0, 0});
    r.SetAnchoredPosition({100, 50});
    // A tween moves the local position; the layout keeps what it did.
    Vector3 lp = row.transform().localPosition();
    row.transform().SetLocalPosition({lp.x - 120, lp.y, lp.z});
    w.Step();
    // The layout takes the moved transform as the new truth instead of writing the old place back:
    // 100 - 120 = -20.
    EXPECT_EQ(r.anchoredPosition(), Vector2(-20, 50));
    EXPECT_NEAR(r.worldRect().center().x, -20, 0.01f);
}

TEST(CanvasLayoutTest, ScaleAndTurnShowInTheWorldCorners) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& card = ui.Element("Card", canvas, {200, 100});
    card.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(RectTransform::Of(card).worldRect().width, 100, 0.01f);
    // The scale is put back first, so that the turn is measured on its own.
    card.transform().SetLocalScale({1, 1, 1});
    card.transform().SetLocalEulerAngles({0, 0, 90});
    // The world rectangle is the upright box around the turned corners, so a quarter turn swaps
    // 200 x 100 into 100 x 200.
    Rect turned = RectTransform::Of(card).worldRect();
    EXPECT_NEAR(turned.width, 100, 0.01f);
    EXPECT_NEAR(turned.height, 200, 0.01f);
}
