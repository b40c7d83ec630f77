/*
 * Drives AnimationState by hand with chosen time steps and compares the order of events and
 * completions with the expected one. The figure's animations are built so that each has one timing
 * edge: events at the very start and end, no length at all, or an event beyond the end. Most tests
 * attach the Recorder before SetAnimation, then call Update and look at the names it gathered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/skeleton/AnimationState.h"

using namespace platform;

namespace {

// "attack" has events at both ends and in the middle, "flash" has zero length, and "late" lasts
// 0.5 s but has its event at 2.0 s.
std::shared_ptr<SkeletonData> Figure() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "hen";
    d->animations = {
        {"attack", 1.0f, {{"aim", 0.0f}, {"fire", 0.5f}, {"end", 1.0f}}},
        {"idle", 0.4f, {{"blink", 0.1f}}},
        {"flash", 0.0f, {{"pop", 0.0f}}},
        {"late", 0.5f, {{"past_end", 2.0f}}},
    };
    return d;
}

// Gathers events and completions in one list, so their order relative to each other can be
// checked. The listeners hold `this`, so the recorder must stay in place for as long as the state
// is updated.
struct Recorder {
    std::vector<std::string> seen;
    void Attach(AnimationState& s) {
        s.AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { seen.push_back(e.name()); });
        s.AddCompleteListener([this](TrackEntry& t) { seen.push_back("complete:" + t.name()); });
    }
};

}  // namespace

TEST(AnimationState, EventsAtTheirTimesThenCompletionOnce) {
    AnimationState s(Figure());
    Recorder r;
    r.Attach(s);
    ASSERT_NE(s.SetAnimation(0, "attack", false), nullptr);
    // An event at time 0 is told by the first update, not by SetAnimation. The clock then goes
    // 0.25, 0.49, 0.51, 0.99 and 1.04.
    s.Update(0.25f);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"aim"}));
    s.Update(0.24f);
    EXPECT_EQ(r.seen.size(), 1u) << "fire is at 0.5";
    s.Update(0.02f);
    EXPECT_EQ(r.seen.back(), "fire");
    s.Update(0.48f);
    EXPECT_EQ(r.seen.size(), 2u);
    s.Update(0.05f);  // passes the end: the event at the end, then the completion
    EXPECT_EQ(r.seen, (std::vector<std::string>{"aim", "fire", "end", "complete:attack"}));
    s.Update(5.0f);
    EXPECT_EQ(r.seen.size(), 4u) << "a play-once animation completes once and holds";
    EXPECT_TRUE(s.GetCurrent(0)->finished());
}

TEST(AnimationState, LoopingFiresEveryLapAndLongFramesCatchUp) {
    AnimationState s(Figure());
    Recorder r;
    r.Attach(s);
    s.SetAnimation(0, "idle", true);
    // Laps of 0.4 s put "blink" at 0.1, 0.5 and 0.9 s and the completions at 0.4 and 0.8 s.
    s.Update(1.0f);  // two and a half laps in one update
    EXPECT_EQ(r.seen, (std::vector<std::string>{"blink", "complete:idle", "blink", "complete:idle",
                                                "blink"}));
    EXPECT_EQ(s.GetCurrent(0)->completedLaps(), 2);
}

TEST(AnimationState, TimeScalesMultiplyAndZeroFreezes) {
    AnimationState s(Figure());
    Recorder r;
    r.Attach(s);
    TrackEntry* e = s.SetAnimation(0, "attack", false);
    s.timeScale = 0.0f;
    s.Update(10.0f);
    EXPECT_TRUE(r.seen.empty());
    s.timeScale = 2.0f;
    e->timeScale = 0.5f;
    // 0.6 s times 2.0 for the state times 0.5 for the entry. The 10 s spent at scale zero added
    // nothing.
    s.Update(0.6f);  // 0.6 s of animation
    EXPECT_EQ(r.seen, (std::vector<std::string>{"aim", "fire"}));
}

TEST(AnimationState, DegenerateAnimationsEndInsteadOfSpinning) {
    AnimationState s(Figure());
    Recorder r;
    r.Attach(s);
    // A looping animation of zero length could complete endlessly within one update, so it gets
    // exactly one lap per update.
    s.SetAnimation(0, "flash", true);
    s.Update(0.1f);
    s.Update(0.1f);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"pop", "complete:flash", "pop", "complete:flash"}));
    r.seen.clear();
    s.SetAnimation(0, "late", false);
    // The event at 2.0 s can never be reached by the clock, so it is told at the end, before the
    // completion.
    s.Update(0.6f);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"past_end", "complete:late"}));
}

TEST(AnimationState, ListenerThatChangesTheAnimationStopsTheOldOne) {
    AnimationState s(Figure());
    std::vector<std::string> seen;
    s.AddEventListener([&](TrackEntry&, const SkeletonEvent& e) {
        seen.push_back(e.name());
        if (e.name() == "aim") s.SetAnimation(0, "idle", true);
    });
    s.SetAnimation(0, "attack", false);
    // The replacement comes at time 0 of the attack. The rest of the 0.9 s is not spent on "idle"
    // either, or its "blink" at 0.1 s would be in the list.
    s.Update(0.9f);  // "fire" of the replaced attack must not be told
    EXPECT_EQ(seen, (std::vector<std::string>{"aim"}));
    s.Update(0.1f);
    EXPECT_EQ(seen.back(), "blink");
}

TEST(AnimationState, RemovedAndOrphanedListenersAreNotCalled) {
    AnimationState s(Figure());
    int a = 0, b = 0;
    auto id = s.AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++a; });
    auto owner = std::make_unique<Object>();
    // The second listener is tied to an owner object and lapses when that object is destroyed,
    // with no call to RemoveListener.
    s.AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++b; }, owner.get());
    EXPECT_EQ(s.listenerCount(), 2u);
    s.RemoveListener(id);
    owner.reset();
    s.SetAnimation(0, "attack", false);
    s.Update(0.1f);
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(s.listenerCount(), 0u);
}

TEST(AnimationState, UnknownAnimationOrTrackKeepsWhatPlays) {
    AnimationState s(Figure());
    s.SetAnimation(0, "idle", true);
    EXPECT_EQ(s.SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(s.SetAnimation(-1, "idle", true), nullptr);
    EXPECT_EQ(s.SetAnimation(1000000, "idle", true), nullptr);
    EXPECT_EQ(s.GetCurrent(0)->name(), "idle");
    EXPECT_EQ(s.GetCurrent(5), nullptr);
}
