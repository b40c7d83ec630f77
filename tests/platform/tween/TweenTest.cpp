/*
 * Runs tweens in a stepped world and compares the values they write, their callbacks and the state
 * of their handles with times worked out by hand. Sixty steps make one second, so half of a
 * one-second tween is 30 steps, and exact end values are compared a step or more past the end.
 * Each test makes its own world, starts tweens through static calls and chains options onto the
 * returned handle before the world steps. Ids, targets or the handle itself then reach a running
 * tween.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenTestSupport.h"

using namespace platform;
using testing_support::TestWorld;
using tween_testing::ExpectNear;
using tween_testing::Place;

namespace {

class Waiter : public Behaviour<Waiter> {
public:
    bool resumed = false;
    // The handle is taken by value, so the suspended coroutine keeps its own copy. A reference
    // would dangle when the caller passes a temporary, as one of the calls below does.
    Routine Wait(Tween t) {
        co_await t;
        resumed = true;
    }
};

}  // namespace

TEST(Tween, MoveUsesTheDefaultEaseUnlessTold) {
    TestWorld tw;
    Transform& a = Place(tw);
    Transform& b = Place(tw);
    Tweens::Move(a, {8, 0, 0}, 1.0f);
    Tweens::Move(b, {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // Half a second: the linear move stands at 4, while OutQuad has covered 0.75 of the way and
    // stands at 6. The gap is far wider than the tolerance, so a mixed-up ease would show.
    tw.Step(30);
    EXPECT_EQ(tw->Module<TweenRunner>().defaultEase, Ease::OutQuad);
    EXPECT_NEAR(a.position().x, 8 * Easing::Evaluate(Ease::OutQuad, 0.5f), 0.05f);
    EXPECT_NEAR(b.position().x, 4.0f, 0.05f);
    tw.Step(31);
    EXPECT_EQ(a.position(), Vector3(8, 0, 0));
    EXPECT_EQ(b.position(), Vector3(8, 0, 0));
}

TEST(Tween, DelayedMoveStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    TestWorld tw;
    Transform& t = Place(tw);
    Tween move = Tweens::Move(t, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    tw.Step(15);
    EXPECT_EQ(t.position(), Vector3::zero());
    // The start is read when the delay ends, so x runs from 5 to 10 and y from 2 to 0, with 7.5
    // and 1 half way. A start taken at the call would give 5 and 0 instead.
    t.SetPosition({5, 2, 0});  // moved during the delay
    tw.Step(45);  // half way through the move
    ExpectNear(t.position(), {7.5f, 1.0f, 0}, 0.1f);
    tw.Step(31);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(t.position(), Vector3(10, 0, 0));
}

TEST(Tween, AxisMovesLeaveTheOtherAxesToOthers) {
    TestWorld tw;
    Transform& t = Place(tw, {0, 8, 3});
    Tweens::MoveY(t, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear);
    // After a quarter second y has gone a quarter of the way from 8 to 0, which is 6, and x half
    // of its way to 2, which is 1. No tween touches z, so it stays 3.
    tw.Step(15);
    ExpectNear(t.position(), {1, 6, 3}, 0.05f);
    tw.Step(50);
    EXPECT_EQ(t.position(), Vector3(2, 0, 3));

    Transform& child = tw.Create("child", &t).transform();
    child.SetLocalPosition({1, 1, 0});
    Tweens::LocalMoveZ(child, 5.0f, 0.5f);
    tw.Step(40);
    // The parent stands at (2, 0, 3), so a tween writing world z would leave 2 here, not 5.
    EXPECT_EQ(child.localPosition(), Vector3(1, 1, 5));
}

TEST(Tween, LaterTweenOnTheSamePropertyWritesLast) {
    TestWorld tw;
    Transform& t = Place(tw);
    Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::Move(t, {-10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    tw.Step(30);
    // Adding the two moves up would leave x near 0. A negative x shows that the later value
    // replaces the earlier one within the frame.
    EXPECT_LT(t.position().x, 0.0f);
    tw.Step(31);
    EXPECT_EQ(t.position(), Vector3(-10, 0, 0));
}

TEST(Tween, PathKeepsItsOwnPointsAndStartsWhereTheObjectStands) {
    TestWorld tw;
    Transform& t = Place(tw, {0, 0, 0});
    std::vector<Vector3> points{{1, 0, 0}, {1, 1, 0}};
    Tweens::Path(t, points, 1.0f, {.type = PathType::Linear}).SetEase(Ease::Linear).SetDelay(0.25f);
    // Changing the caller's vector after the call must have no effect; a path that only referred
    // to it would head for these points.
    points[0] = {50, 50, 0};
    points[1] = {-50, 0, 0};
    t.SetPosition({-1, 0, 0});  // the path starts here, once the delay is over
    // 15 steps of delay, then 30 of travel. The way is 2 units from x -1 to x 1, then 1 unit up,
    // so 1.5 units end at x 0.5, still on the first leg.
    tw.Step(15 + 30);
    ExpectNear(t.position(), {0.5f, 0, 0}, 0.05f);  // half of the 3 units along
    tw.Step(50);
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));
}

TEST(Tween, ClosedPathReturnsToItsStartAndRestartLoopsBeginThereAgain) {
    TestWorld tw;
    Transform& t = Place(tw, {0, 0, 0});
    const std::vector<Vector3> square{{2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // The object's own position comes before the listed points, so closing the path leads from (0,
    // 2, 0) back to the origin, which the list does not contain.
    Tween loop = Tweens::Path(t, square, 1.0f, {.closed = true}).SetEase(Ease::Linear).SetLoops(-1);
    float closest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        tw.Step();
        closest = std::min(closest, Vector3::Distance(t.position(), {2, 2, 0}));
    }
    EXPECT_LT(closest, 0.15f);  // it passed the far corner
    ExpectNear(t.position(), Vector3::zero(), 1e-3f);
    t.SetPosition({9, 9, 0});  // laps keep the start of the first lap
    tw.Step(15);
    // A quarter lap from the origin lies near the first corner, 2 units out. A lap begun at (9, 9)
    // would still be far outside this bound.
    EXPECT_LT(t.position().magnitude(), 2.1f);
    EXPECT_TRUE(loop.IsPlaying());
}

TEST(Tween, PlanarPathKeepsDepth) {
    TestWorld tw;
    Transform& t = Place(tw, {0, 0, 6});
    const std::vector<Vector3> points{{1, 0, 0}, {1, 1, 0}};
    Tweens::Path(t, points, 0.5f, {.mode = PathMode::Planar});
    Transform& full = Place(tw, {0, 0, 6});
    Tweens::Path(full, points, 0.5f, {.mode = PathMode::Full3D});
    tw.Step(31);
    // The listed points have z 0. Planar travel ignores that and keeps the object's 6, while full
    // 3D travel takes z from the points.
    EXPECT_EQ(t.position(), Vector3(1, 1, 6));
    EXPECT_EQ(full.position(), Vector3(1, 1, 0));
}

TEST(Tween, EndlessRestartLoopWaitsForItsDelayOnce) {
    TestWorld tw;
    Transform& t = Place(tw);
    int laps = 0;
    Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f).SetLoops(-1).OnStepComplete([&] { ++laps; });
    tw.Step(90);  // 1.5 s
    EXPECT_NEAR(t.position().x, 0.5f, 0.03f);
    tw.Step(60);  // 2.5 s: half way through the second lap, with no second wait
    // A second wait would hold the object still from 2 s to 3 s, so 0.5 here shows that the laps
    // join directly. They begin at 1, 2 and 3 s, which is why 3.25 s gives a quarter.
    EXPECT_NEAR(t.position().x, 0.5f, 0.03f);
    EXPECT_EQ(laps, 1);
    tw.Step(45);  // 3.25 s
    EXPECT_NEAR(t.position().x, 0.25f, 0.03f);
}

TEST(Tween, BackAndForthReturnsToItsStartAfterEachPairOfLaps) {
    TestWorld tw;
    Transform& t = Place(tw, {-2, 1, 0});
    int laps = 0;
    bool done = false;
    // The loop count is in single passes, not round trips: 4 laps are there, back, there, back, so
    // the tween ends at its start and not at its target.
    Tweens::MoveX(t, 2.0f, 1.0f).SetEase(Ease::InOutQuad).SetLoops(4, LoopType::Yoyo)
        .OnStepComplete([&] { ++laps; }).OnComplete([&] { done = true; });
    Transform& endless = Place(tw, {-2, 0, 0});
    Tweens::MoveX(endless, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    tw.Step(30);
    EXPECT_NEAR(t.position().x, 0.0f, 0.05f);
    tw.Step(30);
    EXPECT_NEAR(t.position().x, 2.0f, 0.05f);
    tw.Step(45);  // 1.75 s: on the way back, mirrored in time
    // At 1.75 s the way back has a quarter second left, so the ease is read at 0.25. InOutQuad
    // gives 0.125 there, and x is -2 + 4 * 0.125 = -1.5.
    EXPECT_NEAR(t.position().x, -2.0f + 4.0f * Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.05f);
    tw.Step(15);
    EXPECT_NEAR(t.position().x, -2.0f, 0.05f);
    EXPECT_NEAR(endless.position().x, -2.0f, 0.1f);
    // 241 steps in all, one past the four seconds of the counted tween. The endless one is at the
    // end of a round trip at the same moment.
    tw.Step(121);
    EXPECT_TRUE(done);
    EXPECT_EQ(laps, 4);
    EXPECT_EQ(t.position(), Vector3(-2, 1, 0));
    EXPECT_NEAR(endless.position().x, -2.0f, 0.1f);
}

TEST(Tween, IncrementalLoopsCarryOnFromTheLastEnd) {
    TestWorld tw;
    Transform& t = Place(tw);
    Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    // 0.75 s is one and a half laps of 0.5 s, each adding 1 unit to where the last one ended: 1.5
    // now, and 3 after the third lap.
    tw.Step(45);
    EXPECT_NEAR(t.position().x, 1.5f, 0.05f);
    tw.Step(50);
    EXPECT_EQ(t.position(), Vector3(3, 0, 0));
}

TEST(Tween, CallbacksComeInTheirOrder) {
    TestWorld tw;
    Transform& t = Place(tw);
    std::vector<std::string> seen;
    Tween tween = Tweens::MoveX(t, 1.0f, 0.5f)
                      .SetDelay(0.25f)
                      .SetLoops(2)
                      .OnPlay([&] { seen.push_back("play"); })
                      .OnStart([&] { seen.push_back("start"); })
                      .OnStepComplete([&] { seen.push_back("lap"); })
                      .OnComplete([&] { seen.push_back("complete"); })
                      .OnKill([&] { seen.push_back("kill"); });
    EXPECT_TRUE(seen.empty());
    tw.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"play"}));
    // 14 steps are 0.233 s, short of the 0.25 s delay, and the next two pass it. OnPlay has
    // already come with the first step, while OnStart waits until the delay is over.
    tw.Step(13);
    EXPECT_EQ(seen.size(), 1u);  // still in its delay
    tw.Step(2);
    EXPECT_EQ(seen.back(), "start");
    tween.Pause();
    tw.Step(60);
    EXPECT_EQ(seen.back(), "start");
    tween.Play();
    tw.Step(70);
    // Resuming after the pause reports "play" again but not "start". The last lap reports before
    // the completion, and "kill" comes last because a finished tween is let go by itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"play", "start", "play", "lap", "lap", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, KillByIdWithCompletionRunsTheCompletionAtOnce) {
    TestWorld tw;
    Transform& boss = Place(tw, {-2, 3, 0});
    bool completed = false, killed = false;
    Tween sway = Tweens::MoveX(boss, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo)
                     .SetId("BossMove").OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    tw.Step(20);
    // An endless tween has no last lap to jump to, so completing it goes to the end of the current
    // one. After 20 steps that is the first lap, towards x 2. Both callbacks run inside this call,
    // before any further step.
    EXPECT_EQ(Tweens::Kill("BossMove", true), 1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(sway.IsActive());
    EXPECT_EQ(boss.position(), Vector3(2, 3, 0));  // the end of the lap it was in

    // Without completing: the entrance tweens stop where they are.
    Transform& ship = Place(tw, {0, -4, 0});
    bool shipCompleted = false;
    Tweens::Move(ship, {0, -1, 0}, 2.5f).SetId(123).OnComplete([&] { shipCompleted = true; });
    Tweens::Move(ship, {0, -4, 0}, 2.5f).SetId(456).SetDelay(3.5f);
    tw.Step(30);
    const Vector3 at = ship.position();
    // The second tween is still waiting out its delay after half a second, yet it counts as active
    // and is killed as well. The 400 steps that follow outlast its 3.5 s delay and 2.5 s move, so
    // a survivor would shift the ship.
    EXPECT_EQ(Tweens::Kill(123) + Tweens::Kill(456), 2);
    tw.Step(400);
    EXPECT_FALSE(shipCompleted);
    EXPECT_EQ(ship.position(), at);
    EXPECT_EQ(Tweens::Kill(123), 0);
}

TEST(Tween, PauseByIdAndPlayResumeFromWhereItWas) {
    TestWorld tw;
    Transform& t = Place(tw);
    Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetId("BossMove");
    Tweens::MoveY(t, 10.0f, 1.0f).SetEase(Ease::Linear);  // no id: not paused
    tw.Step(30);
    EXPECT_EQ(Tweens::Pause("BossMove"), 1);
    const float x = t.position().x;
    tw.Step(60);
    // Compared exactly, as a paused tween must not add even a rounding error over these 60 steps.
    EXPECT_EQ(t.position().x, x);
    EXPECT_EQ(t.position().y, 10.0f);
    EXPECT_EQ(Tweens::Play("BossMove"), 1);
    tw.Step(15);
    // 30 steps before the pause and 15 after it make 0.75 s; the 60 paused steps count for
    // nothing.
    EXPECT_NEAR(t.position().x, 7.5f, 0.1f);
    tw.Step(16);
    EXPECT_EQ(t.position().x, 10.0f);
}

TEST(Tween, KillsByObjectIdByTargetAndAll) {
    TestWorld tw;
    GameObject& owner = tw.Create("owner");
    Transform& a = Place(tw);
    Transform& b = Place(tw);
    Tween byId = Tweens::MoveX(a, 1.0f, 1.0f).SetId(owner);
    Tween onB = Tweens::MoveX(b, 1.0f, 1.0f);
    Tween scaleB = Tweens::Scale(b, 2.0f, 1.0f);
    float value = 0;
    Tween free = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f);
    // Here the owner is only a label: the tween it marks moves another object. Killing by id and
    // killing by target are therefore separate searches.
    EXPECT_EQ(Tweens::Kill(owner), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_EQ(Tweens::KillTarget(b.gameObject()), 2);  // an object and its transform are one target
    EXPECT_FALSE(onB.IsActive() || scaleB.IsActive());
    // Only the value tween is left, and it has no target to be found by. No step has run in this
    // test, so the 4 is written by the kill itself.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(value, 4.0f);
    EXPECT_FALSE(free.IsActive());
}

TEST(Tween, DestroyedTargetEndsItsTweensQuietly) {
    TestWorld tw;
    Transform& t = Place(tw);
    bool called = false;
    Tween move = Tweens::Move(t, {5, 0, 0}, 1.0f).SetLoops(-1).OnComplete([&] { called = true; })
                     .OnKill([&] { called = true; });
    float alpha = 1;
    // The two lambdas say nothing about an object, so SetTarget is what ties this tween's life to
    // one.
    Tween fade = Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 1.0f).SetTarget(t.gameObject());
    tw.Step(10);
    Destroy(&t.gameObject());
    EXPECT_FALSE(move.IsActive());
    tw.Step(10);
    EXPECT_FALSE(fade.IsActive());
    // Losing the target is quieter than a kill: the move has an OnKill callback too, and neither
    // that nor its completion runs.
    EXPECT_FALSE(called);
    EXPECT_FALSE(tw.LogContains("rror"));
    move.Kill(true);  // handles to ended tweens do nothing
    EXPECT_FALSE(called);
}

TEST(Tween, GuardedCompletionRunsOnlyWhileItsGuardLives) {
    TestWorld tw;
    Transform& kept = Place(tw);
    Transform& lost = Place(tw);
    GameObject& keptGuard = tw.Create("kept guard");
    GameObject& lostGuard = tw.Create("lost guard");
    int keptCalls = 0, lostCalls = 0;
    Tweens::Move(kept, {2, 0, 0}, 0.5f).OnComplete(keptGuard, [&] { ++keptCalls; });
    Tween lostMove = Tweens::Move(lost, {3, 0, 0}, 0.5f).OnComplete(lostGuard, [&] { ++lostCalls; });
    tw.Step(10);
    Destroy(&lostGuard);
    EXPECT_TRUE(lostMove.IsActive());  // the guard ends the callback, not the move
    tw.Step(30);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(lostCalls, 0);
    EXPECT_EQ(lost.position(), Vector3(3, 0, 0));
    // A record used again after a guarded tween carries no guard over.
    int plainCalls = 0;
    // Two tweens at once, because the two moves above have just ended and one of their records
    // held the destroyed guard. If a record kept its guard, one of these calls would go missing.
    for (int i = 0; i < 2; ++i) Tweens::Move(lost, {0, 0, 0}, 0.25f).OnComplete([&] { ++plainCalls; });
    tw.Step(20);
    EXPECT_EQ(plainCalls, 2);
}

TEST(Tween, AwaitingRoutineResumesOnCompletionAndOnKill) {
    TestWorld tw;
    Transform& t = Place(tw);
    auto& done = tw.Create("w1").AddComponent<Waiter>();
    auto& killed = tw.Create("w2").AddComponent<Waiter>();
    done.StartRoutine(done.Wait(Tweens::MoveX(t, 1.0f, 0.5f)));
    Tween longOne = Tweens::MoveY(t, 1.0f, 10.0f);
    killed.StartRoutine(killed.Wait(longOne));
    // 25 steps are 0.42 s, before the end of the half-second move, and 10 more take it past.
    tw.Step(25);
    EXPECT_FALSE(done.resumed);
    tw.Step(10);
    EXPECT_TRUE(done.resumed);
    EXPECT_FALSE(killed.resumed);
    longOne.Kill();
    // The test allows one frame between the kill and the routine going on, so code after a kill
    // should not count on the waiter having run already.
    tw.Step();
    EXPECT_TRUE(killed.resumed);
}

TEST(Tween, GameClockTweensFreezeAtScaleZeroAndUnscaledOnesRunOn) {
    TestWorld tw;
    Transform& scaled = Place(tw);
    Transform& shaken = Place(tw, {0, 0, -10});
    Tweens::MoveX(scaled, 1.0f, 1.0f);
    Transform& real = Place(tw);
    Tweens::MoveX(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    bool shakeDone = false;
    Tweens::ShakePosition(shaken, 0.5f, 0.3f, 100, 10.0f).SetUnscaled().OnComplete([&] { shakeDone = true; });
    // Set before the first step, so the scaled move gets no time at all and stays at exactly 0,
    // while the unscaled move and the shake run at full speed.
    Time::SetScale(0.0f);
    tw.Step(30);
    EXPECT_EQ(scaled.position().x, 0.0f);
    EXPECT_NEAR(real.position().x, 0.5f, 0.03f);
    tw.Step(1);
    EXPECT_TRUE(shakeDone);
    EXPECT_EQ(shaken.position(), Vector3(0, 0, -10));
    Time::SetScale(1.0f);
    // The frozen steps did not count, so the scaled move still needs its whole second.
    tw.Step(60);
    EXPECT_EQ(scaled.position().x, 1.0f);
}

TEST(Tween, RotationsShortestAndBeyondAFullTurn) {
    TestWorld tw;
    // Compares orientations only, so full turns are invisible: 0 and 720 degrees look alike. That
    // is why the long spins are also looked at part of the way through.
    auto near = [](const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.5f; };

    Transform& saw = Place(tw);
    // 36000 degrees in 100 s is one turn a second, so a quarter second gives -90. Taking the
    // shortest way would find no rotation to make, as the end is a whole number of turns.
    Tweens::LocalRotate(saw, {0, 0, -36000}, 100.0f, RotateMode::FastBeyond360)
        .SetRelative().SetEase(Ease::Linear).SetLoops(-1);
    Transform& spin = Place(tw);
    Tween twoTurns = Tweens::LocalRotate(spin, {0, 0, 720}, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Transform& wiggle = Place(tw);
    wiggle.SetRotation(Quaternion::Euler(0, 0, -15));
    Tweens::Rotate(wiggle, {0, 0, 15}, 0.5f).SetEase(Ease::Linear);
    Transform& quat = Place(tw);
    Tweens::Rotate(quat, Quaternion::Euler(0, 0, 90), 0.5f);

    tw.Step(15);  // 0.25 s
    EXPECT_TRUE(near(saw.localRotation(), Quaternion::Euler(0, 0, -90)));
    EXPECT_TRUE(near(spin.localRotation(), Quaternion::Euler(0, 0, 90)));
    EXPECT_TRUE(near(wiggle.rotation(), Quaternion::Euler(0, 0, 0)));  // through 0, not 180
    tw.Step(45);  // 1 s: one full turn done
    EXPECT_TRUE(near(spin.localRotation(), Quaternion::identity()));
    // The identity above could also come from a tween that ended early or never turned. The
    // earlier 90 degrees and this check together show the first of two turns done and the second
    // to come.
    EXPECT_TRUE(twoTurns.IsActive());
    EXPECT_TRUE(near(quat.rotation(), Quaternion::Euler(0, 0, 90)));
    EXPECT_TRUE(near(wiggle.rotation(), Quaternion::Euler(0, 0, 15)));
}

TEST(Tween, ScaleJumpAndValues) {
    TestWorld tw;
    Transform& t = Place(tw);
    Tweens::Scale(t, 1.5f, 0.5f);
    Transform& v = Place(tw);
    Tweens::Scale(v, {2, 3, 1}, 0.5f);
    Transform& hop = Place(tw);
    // Two hops of height 2 share the 2 s, so each takes 1 s and covers 2 units of x. The first one
    // peaks at 0.5 s, at (1, 2, 0).
    Tweens::Jump(hop, {4, 0, 0}, 2.0f, 2, 2.0f).SetEase(Ease::Linear);
    float f = 1;
    Vector2 v2;
    Vector3 v3{1, 1, 1};
    Color c = Color::white();
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 2.0f, 0.5f).SetRelative();
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(4, -2), 0.5f);
    Tweens::To([&] { return v3; }, [&](const Vector3& x) { v3 = x; }, Vector3(0, 2, 4), 0.5f);
    Tweens::To([&] { return c; }, [&](const Color& x) { c = x; }, Color::white().WithAlpha(0), 0.5f);
    tw.Step(30);  // a quarter of the jump: the top of the first hop
    ExpectNear(hop.position(), {1, 2, 0}, 0.05f);
    tw.Step(1);
    EXPECT_EQ(t.localScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(v.localScale(), Vector3(2, 3, 1));
    // Relative: the 2 is added to the starting 1. The other value tweens end at the value they
    // were given.
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_EQ(v2, Vector2(4, -2));
    EXPECT_EQ(v3, Vector3(0, 2, 4));
    EXPECT_EQ(c, Color(1, 1, 1, 0));
    tw.Step(29);  // half way: between the hops, on the ground
    ExpectNear(hop.position(), {2, 0, 0}, 0.05f);
    tw.Step(61);
    EXPECT_EQ(hop.position(), Vector3(4, 0, 0));
}

TEST(Tween, ShakeStaysWithinItsStrengthFadesAndReturns) {
    TestWorld tw;
    Transform& cam = Place(tw, {0, 0, -10});
    // The last two arguments choose whole-number offsets and fading. The camera fades without
    // rounding, and the second object rounds without fading.
    Tweens::ShakePosition(cam, 1.0f, 1.0f, 10, 90.0f, false, true);
    Transform& snapped = Place(tw);
    Tweens::ShakePosition(snapped, 1.0f, 3.0f, 10, 90.0f, true, false);
    float firstHalf = 0, secondHalf = 0;
    for (int i = 0; i < 60; ++i) {
        tw.Step();
        Vector3 off = cam.position() - Vector3(0, 0, -10);
        EXPECT_LE(off.magnitude(), 1.0f + 1e-4f);
        EXPECT_EQ(off.z, 0.0f);
        (i < 30 ? firstHalf : secondHalf) = std::max(i < 30 ? firstHalf : secondHalf, off.magnitude());
        Vector3 s = snapped.position();
        // Rounding x and y must change nothing, which holds only for whole numbers.
        EXPECT_EQ(s, Vector3(std::round(s.x), std::round(s.y), 0));
    }
    EXPECT_GT(firstHalf, 0.5f);
    // The offset swings to and fro, so single frames say little about fading. The largest offset
    // of each half is compared instead.
    EXPECT_LT(secondHalf, firstHalf);
    tw.Step();
    EXPECT_EQ(cam.position(), Vector3(0, 0, -10));
    EXPECT_EQ(snapped.position(), Vector3::zero());
}

TEST(Tween, RewoundTweenWaitsAtItsStartUntilPlayed) {
    TestWorld tw;
    Transform& t = Place(tw);
    Tween loop = Tweens::MoveY(t, 10.0f, 2.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
    tw.Step(30);
    // Rewinding writes the start value at once, without a step, and leaves the tween paused until
    // Play.
    loop.Rewind();
    EXPECT_EQ(t.position().y, 0.0f);
    tw.Step(30);
    EXPECT_EQ(t.position().y, 0.0f);
    EXPECT_FALSE(loop.IsPlaying());
    loop.Play();
    tw.Step(60);
    // One second of a two-second lap, counted from the rewound start. Had the half second before
    // the rewind still counted, y would be 7.5.
    EXPECT_NEAR(t.position().y, 5.0f, 0.1f);
}

TEST(Tween, FinishedRecordsAreReused) {
    TestWorld tw;
    Transform& t = Place(tw);
    TweenRunner& runner = tw->Module<TweenRunner>();
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 40; ++i) Tweens::MoveX(t, static_cast<float>(i), 0.1f);
        // 0.1 s is 6 steps, so 8 end the whole batch before the next round asks for records. Five
        // rounds start 200 tweens, yet the pool stays at the 40 that ran together.
        tw.Step(8);
        EXPECT_EQ(runner.activeCount(), 0);
    }
    EXPECT_EQ(runner.recordCount(), 40);
}

TEST(Tween, ReservedRecordsServeTweensMadeLater) {
    // Records made at load hold the battle's tweens; a path within their room still runs
    // through its points.
    TestWorld tw;
    Transform& t = Place(tw);
    TweenRunner& runner = tw->Module<TweenRunner>();
    Tween early = Tweens::MoveX(t, 1.0f, 10.0f);
    // 16 is the total and includes the record already in use by the early tween, so 15 more tweens
    // fit without growth. The early handle must survive the reserve, as it is used again below.
    runner.Reserve(16, 8, 10);
    EXPECT_EQ(runner.recordCount(), 16);
    const std::vector<Vector3> points{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int i = 0; i < 15; ++i) Tweens::Path(t, points, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(runner.recordCount(), 16);
    EXPECT_EQ(runner.activeCount(), 16);
    Tweens::MoveY(t, 1.0f, 1.0f);
    EXPECT_EQ(runner.recordCount(), 17) << "past the reserve the pool grows as before";
    early.Kill();
    // Asking for less than the pool holds does not shrink it, even with a record just freed.
    runner.Reserve(8, 8, 10);
    EXPECT_EQ(runner.recordCount(), 17);
}

TEST(Tween, BadArgumentsAreReportedAndHarmless) {
    TestWorld tw;
    Transform& t = Place(tw);
    // A NaN duration and a negative delay are logged and then treated as no time at all: one step
    // later the move stands at its end. The path without points moves nothing, or the position
    // below would differ.
    Tweens::Move(t, {3, 0, 0}, std::nanf("")).SetDelay(-1.0f);
    Tweens::Path(t, {}, 1.0f);
    tw.Step();
    EXPECT_TRUE(tw.LogContains("is not a time"));
    EXPECT_TRUE(tw.LogContains("a path through no points"));
    EXPECT_EQ(t.position(), Vector3(3, 0, 0));
    Tween none;
    none.SetEase(Ease::InBack).Kill(true);  // an empty handle does nothing
    EXPECT_FALSE(none.IsActive());
}
