/*
 * Feeds touches, keys and a timed script into the world and checks what Input reports frame by
 * frame. Events given to the TestWorld take effect when it steps, so each test queues events,
 * steps, and then reads the state of that frame. The script test parses text into events and hands
 * them to the InputScript module, which plays them as world time passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

using namespace platform;
using testing_support::TestWorld;

namespace {
std::vector<TouchPhase> Phases(TestWorld& tw, int frames) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < frames; ++i) {
        tw.Step();
        // Frames without a touch add nothing, so the list may be shorter than the number of
        // frames.
        if (Input::touchCount() > 0) out.push_back(Input::GetTouch(0).phase);
    }
    return out;
}
}  // namespace

TEST(Input, PressMoveReleaseGiveBeganMovedEndedInThreeFrames) {
    TestWorld tw;
    tw.TouchDown({100, 100});
    tw.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The first touch also acts as mouse button 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    tw.TouchMove({120, 150});
    tw.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: (120,150) minus (100,100).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 50));
    tw.TouchUp();
    tw.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    tw.Step();
    // The ended touch stays visible for its one frame and is gone in the next.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, ATapWithinOneFrameStillShowsBeganThenEnded) {
    TestWorld tw;
    tw.TouchDown({5, 5});
    tw.TouchUp();
    // Press and release queued together are spread over two frames; the third frame has no touch
    // and adds no entry.
    EXPECT_EQ(Phases(tw, 3), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Input, KeysAreDownForOneFrameAndHeldUntilReleased) {
    TestWorld tw;
    tw.KeyDown(KeyCode::Escape);
    tw.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    tw.Step();
    // GetKeyDown marks only the frame of the press, while GetKey holds until the release.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    tw.KeyUp(KeyCode::Escape);
    tw.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(Input, ScriptPlaysItsEventsAtTheirTimesAndSkipsBadLines) {
    TestWorld tw;
    auto events = InputScript::Parse(
        "# a tap and a key\n"
        "0.10 touch 540 400\n"
        "0.20 move 560 700\n"
        "0.30 release\n"
        "0.40 key W\n"
        "0.50 wiggle 1 2\n"
        "oops\n"
        "0.60 key NoSuchKey\n",
        "test.script");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_TRUE(tw.LogContains("test.script:6"));
    EXPECT_TRUE(tw.LogContains("test.script:7"));
    EXPECT_TRUE(tw.LogContains("test.script:8"));
    tw->Module<InputScript>().SetEvents(events);

    // Each advance of 0.1 s reaches the next event: touch at 0.10, move at 0.20, release at 0.30.
    tw.StepSeconds(0.1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 400));
    tw.StepSeconds(0.1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(560, 700));
    tw.StepSeconds(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    bool sawW = false;
    for (int i = 0; i < 8; ++i) {
        tw.Step();
        // The press shows for a single frame, so each frame is sampled; one longer StepSeconds
        // could jump past it.
        sawW |= Input::GetKeyDown(KeyCode::W);
    }
    EXPECT_TRUE(sawW);
    EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "a key event releases itself";
}
