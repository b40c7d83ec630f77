/*
 * Steps a test world frame by frame, 60 to the second, and compares transforms and callbacks with
 * a sequence's timeline. It covers appended, joined, inserted and prepended entries, both kinds of
 * loop, and the rule that a tween inside a sequence is controlled through that sequence alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenTestSupport.h"

using namespace platform;
using testing_support::TestWorld;
using tween_testing::ExpectNear;
using tween_testing::Place;

TEST(Sequence, AppendedMovesChainAndJoinedOnesRunTogether) {
    TestWorld tw;
    Transform& t = Place(tw);
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 3.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(t, 1.0f, 1.0f).SetEase(Ease::Linear));
    // The joined scale shares the first second with the move, so the total is 1 + 1 and not 3.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    tw.Step(30);
    ExpectNear(t.position(), {0.5f, 0, 0}, 0.03f);
    // Half way from 1 to 3.
    EXPECT_NEAR(t.localScale().x, 2.0f, 0.05f);
    tw.Step(60);  // the second move took its start where the first one ended
    ExpectNear(t.position(), {1, 0.5f, 0}, 0.03f);
    // 121 frames in all, one more than the two seconds need, so rounding in the summed frame times
    // cannot leave the end unreached.
    tw.Step(31);
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, IntervalsCallbacksAndInsertsKeepTheirTimes) {
    TestWorld tw;
    Transform& t = Place(tw);
    std::vector<std::string> seen;
    // Keeps its own copy of the label, since the callback runs long after note has returned, and
    // adds the frame number to show when it ran.
    auto note = [&](std::string what) {
        return [&seen, what] { seen.push_back(what + "@" + std::to_string(Time::frameCount())); };
    };
    Sequence s = Tweens::NewSequence();
    s.AppendCallback(note("first"))
        .AppendInterval(0.5f)
        .AppendCallback(note("a"))
        .Append(Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnStart(note("move")))
        .InsertCallback(0.25f, note("b"))
        .PrependInterval(1.0f)
        .OnComplete(note("done"));
    // 1.0 prepended, 0.5 of interval and 1.0 of movement; callbacks take no time. The prepended
    // second also shifts the inserted callback, from 0.25 to 1.25 s.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    const uint64_t start = Time::frameCount();
    tw.Step(160);
    auto at = [&](int frame) { return std::to_string(start + frame); };
    // 1 s before anything, then b at 1.25 s, a and the move at 1.5 s, the end at 2.5 s.
    EXPECT_EQ(seen, (std::vector<std::string>{"first@" + at(60), "b@" + at(75), "a@" + at(90),
                                              "move@" + at(90), "done@" + at(150)}));
    EXPECT_EQ(t.position().x, 1.0f);
}

TEST(Sequence, LoopsReplayItsChildrenAndBackAndForthReturnsThem) {
    TestWorld tw;
    Transform& t = Place(tw);
    int calls = 0;
    Sequence laps = Tweens::NewSequence();
    laps.Append(Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    tw.Step(45);  // 0.75 s: half way through the second lap, which began at the start again
    EXPECT_NEAR(t.position().x, 1.0f, 0.1f);
    // Now at 1.75 s, past the three laps of 0.5 s; the callback at the end of each lap has run
    // three times.
    tw.Step(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(t.position().x, 2.0f);

    Transform& u = Place(tw, {0, 0, 0});
    Sequence pair = Tweens::NewSequence();
    pair.Append(Tweens::MoveX(u, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(u, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    tw.Step(60);
    ExpectNear(u.position(), {1, 1, 0}, 0.05f);
    // The way back runs the children in reverse, so y is undone first while x still stands at 1.
    tw.Step(30);
    ExpectNear(u.position(), {1, 0, 0}, 0.05f);
    tw.Step(31);
    EXPECT_EQ(u.position(), Vector3::zero());
}

TEST(Sequence, OwnsItsTweens) {
    TestWorld tw;
    Transform& t = Place(tw);
    Tween inner = Tweens::MoveX(t, 5.0f, 1.0f);
    Sequence s = Tweens::NewSequence();
    s.Append(inner).SetId("BossMove");
    EXPECT_TRUE(inner.IsActive());

    inner.Kill();  // only the sequence decides
    EXPECT_TRUE(tw.LogContains("killed with its sequence"));
    EXPECT_TRUE(inner.IsActive());
    s.Append(inner);
    EXPECT_TRUE(tw.LogContains("already in a sequence"));

    tw.Step(10);
    Tween late = Tweens::MoveY(t, 1.0f, 1.0f);
    s.Append(late);
    EXPECT_TRUE(tw.LogContains("the sequence has already started"));
    // A refused tween is not killed; it goes on by itself, and as it moves only y it does not
    // disturb the x checks below.
    EXPECT_TRUE(late.IsActive());

    EXPECT_EQ(Tweens::Pause("BossMove"), 1);
    const float x = t.position().x;
    tw.Step(10);
    EXPECT_EQ(t.position().x, x);
    // Passing true finishes the sequence before it is killed, so x jumps to its target 5 even from
    // a pause, and the inner tween ends with it.
    EXPECT_EQ(Tweens::Kill("BossMove", true), 1);
    EXPECT_EQ(t.position().x, 5.0f);
    EXPECT_FALSE(inner.IsActive());
}
