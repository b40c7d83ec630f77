/*
 * Checks which element a touch reaches when UI elements overlap, and when a press becomes a click,
 * a drag or nothing. The tests build a small canvas through UiDriver, send touches in screen
 * pixels with y counted upwards, then read click counters and component state. Stack supplies the
 * two overlapping buttons most of the tests share. DragRecorder takes the drag callbacks on a
 * panel that holds a button.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

// Two buttons stacked at the screen's centre; the later one is drawn on top.
struct Stack {
    // Keep this order: members are initialised from top to bottom, ui takes w, canvas comes from
    // ui, and the buttons need the canvas and the addresses of the counters.
    TestWorld w;
    UiDriver ui{w};
    GameObject& canvas = ui.Canvas();
    int lowerClicks = 0, upperClicks = 0;
    GameObject& lower = ui.Button("Lower", canvas, {400, 200}, {}, &lowerClicks);
    GameObject& upper = ui.Button("Upper", canvas, {200, 100}, {}, &upperClicks);
    Vector2 centre{540, 960};
};

}  // namespace

TEST(HitTestTest, TapReachesTheTopMostButtonOnly) {
    Stack s;
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks, 1);
    EXPECT_EQ(s.lowerClicks, 0);
    // Beside the upper button the lower one is the top-most.
    s.ui.Tap({540 + 150, 960});
    // x = 690 is 150 right of the centre: beyond the upper button's half width of 100, within the
    // lower one's 200.
    EXPECT_EQ(s.lowerClicks, 1);
    EXPECT_EQ(s.upperClicks, 1);
}

TEST(HitTestTest, FullScreenBlockerSwallowsTaps) {
    Stack s;
    GameObject& blocker = s.ui.Blocker(s.canvas);
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks + s.lowerClicks, 0);
    // Zero clicks could also mean the tap was lost; the raycast shows that the blocker is what
    // took it.
    EXPECT_EQ(s.w->Module<EventSystem>().Raycast(s.centre), &blocker);
    // Gone again, taps go through.
    blocker.SetActive(false);
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks, 1);
}

TEST(HitTestTest, BlockerOnAHigherCanvasSwallowsTapsOnALowerOne) {
    Stack s;
    GameObject& overlay = s.ui.Canvas("Overlay", 5);
    // The buttons' canvas keeps its default sorting order, which lies between the 5 used here and
    // the -1 set below.
    s.ui.Blocker(overlay);
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks + s.lowerClicks, 0);
    // The same canvas below the buttons' canvas swallows nothing.
    overlay.GetComponent<Canvas>()->sortingOrder = -1;
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks, 1);
}

TEST(HitTestTest, NonInteractableButtonDoesNotFireAndStillTakesTheTap) {
    Stack s;
    // Being off stops the click but not the hit: the button still covers the lower one, whose
    // counter must stay at 0 too.
    s.upper.GetComponent<Button>()->interactable = false;
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks, 0);
    EXPECT_EQ(s.lowerClicks, 0);
    // Its tint shows it is off.
    EXPECT_LT(s.upper.GetComponent<Image>()->tint().a, 1.0f);

    s.upper.GetComponent<Button>()->interactable = true;
    // The button's own flag is on again, so the group alone has to hold the click back.
    s.upper.AddComponent<CanvasGroup>().interactable = false;
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks, 0);
}

TEST(HitTestTest, WhatPointersPassThrough) {
    Stack s;
    // Not a raycast target, hidden, disabled, or in a group that lets pointers through:
    // the tap lands on the lower button.
    auto* image = s.upper.GetComponent<Image>();
    // Each setting is undone before the next is tried, so each of the four taps tests one cause by
    // itself. A tap stopped by the upper button would leave lowerClicks short of 4.
    image->raycastTarget = false;
    s.ui.Tap(s.centre);
    image->raycastTarget = true;
    image->SetEnabled(false);
    s.ui.Tap(s.centre);
    image->SetEnabled(true);
    s.upper.AddComponent<CanvasGroup>().blocksRaycasts = false;
    s.ui.Tap(s.centre);
    s.upper.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    s.upper.SetActive(false);
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.lowerClicks, 4);
    EXPECT_EQ(s.upperClicks, 0);
}

TEST(HitTestTest, ChildLabelPassesItsTapToTheButton) {
    Stack s;
    // The label is as large as the button, so the tap at the centre falls on both.
    s.ui.Label(s.upper, "OK", {200, 100});
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks, 1);
}

TEST(HitTestTest, ReleaseAwayFromTheButtonIsNoClick) {
    Stack s;
    s.w.TouchDown(s.centre);
    // Down, move and release each get a frame of their own; the pressed state has to be read
    // before the finger moves off.
    s.w.Step();
    EXPECT_TRUE(s.upper.GetComponent<Button>()->isPressed());
    // y = 1500 is 540 above the centre, while the lower button ends 100 above it, so the release
    // is over neither button.
    s.w.TouchMove({540, 1500});
    s.w.Step();
    s.w.TouchUp();
    s.w.Step();
    EXPECT_EQ(s.upperClicks, 0);
    EXPECT_FALSE(s.upper.GetComponent<Button>()->isPressed());
}

namespace {

// Sits on the panel behind the button. Since last is written in OnDrag alone, after the release it
// still holds the final drag position.
struct DragRecorder : public Behaviour<DragRecorder>, public BeginDragHandler, public DragHandler,
                      public EndDragHandler {
    int begins = 0, drags = 0, ends = 0;
    Vector2 last;
    void OnBeginDrag(PointerEvent&) override { ++begins; }
    void OnDrag(PointerEvent& e) override {
        ++drags;
        last = e.position;
    }
    void OnEndDrag(PointerEvent&) override { ++ends; }
};

}  // namespace

TEST(HitTestTest, DragPastTheThresholdTakesTheFingerFromAButton) {
    TestWorld w;
    UiDriver ui(w);
    GameObject& canvas = ui.Canvas();
    GameObject& panel = ui.Element("Panel", canvas, {1080, 1920});
    panel.AddComponent<Image>();
    auto& recorder = panel.AddComponent<DragRecorder>();
    int clicks = 0;
    // The button is a child of the panel, so a drag that starts on the button can pass to the
    // recorder on its parent.
    ui.Button("Inside", panel, {300, 300}, {}, &clicks);

    // A small wobble is still a tap.
    w.TouchDown({540, 960});
    w.Step();
    // 4 across and 3 up make a move of 5 pixels, which has to stay below the drag threshold.
    w.TouchMove({544, 963});
    w.Step();
    w.TouchUp();
    w.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder.begins, 0);

    // The finger ends 100 above the centre, still inside the button's half height of 150. The
    // missing second click therefore comes from the drag taking over, not from a release outside.
    ui.Drag({540, 960}, {540, 1060}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder.begins, 1);
    EXPECT_EQ(recorder.drags, 4);
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_EQ(recorder.last, Vector2(540, 1060));
}

TEST(HitTestTest, ButtonDestroyedByItsOwnClickIsSafe) {
    Stack s;
    // The button is destroyed while its own onClick is being invoked, so the call must survive
    // losing its owner. The second tap shows that the destroyed button no longer covers the lower
    // one.
    s.upper.GetComponent<Button>()->onClick.AddListener([&] { s.w->Destroy(s.upper); });
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.upperClicks, 1);
    s.ui.Tap(s.centre);
    EXPECT_EQ(s.lowerClicks, 1);
}
