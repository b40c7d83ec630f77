/*
 * Runs coroutine routines on small behaviours and checks when they resume, and what ends them.
 * Runner's coroutines append labels to its steps list, so a test starts a few, advances the
 * TestWorld by frames or seconds, and compares the list with the expected order. A RoutineHandle
 * tells whether a routine is still running. Behaviours local to a test cover real-time waits,
 * polled conditions and an owner destroyed from within.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class Runner : public Behaviour<Runner> {
public:
    std::vector<std::string> steps;

    Routine Sequence() {
        steps.push_back("start");
        // Even a wait of zero suspends here, so the next label cannot appear before a later frame.
        co_await Seconds(0.0);
        steps.push_back("after0");
        co_await Seconds(0.5);
        steps.push_back("after0.5");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Waits before recording, so starting the routine adds nothing and each later frame
            // adds one label, up to n.
            co_await NextFrame();
            steps.push_back("frame");
        }
    }
    // The name is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary would dangle after the first suspension.
    Routine Waits(std::string name, double s) {
        co_await Seconds(s);
        steps.push_back(name);
    }
    Routine Child() {
        co_await Seconds(0.1);
        steps.push_back("child");
    }
    Routine Parent() {
        steps.push_back("parent-start");
        // Suspends the parent until the child has run to its end, so "child" must precede
        // "parent-end".
        co_await Child();
        steps.push_back("parent-end");
    }
    Routine Fails() {
        // Suspending first puts the throw in a later frame, outside the StartRoutine call.
        co_await NextFrame();
        throw std::runtime_error("bad data");
    }
};

}  // namespace

TEST(Routine, FirstStepRunsInsideStartAndZeroWaitResumesNextFrame) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    RoutineHandle h = r.StartRoutine(r.Sequence());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(h.IsRunning());
    tw.Step();
    EXPECT_EQ(r.steps.back(), "after0");
    // 0.45 s is short of the 0.5 s wait; the further 0.1 s brings the total to 0.55 s and passes
    // it.
    tw.StepSeconds(0.45);
    EXPECT_EQ(r.steps.back(), "after0");
    tw.StepSeconds(0.1);
    EXPECT_EQ(r.steps.back(), "after0.5");
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, ScaledWaitsFreezeAtScaleZeroWhileNextFrameWaitsPass) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    r.StartRoutine(r.Waits("scaled", 0.1));
    r.StartRoutine(r.Frames(3));
    Time::SetScale(0.0f);
    // Thirty frames at scale zero use up the three frame waits, while the 0.1 s scaled wait makes
    // no progress and leaves no label.
    tw.Step(30);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"frame", "frame", "frame"}));
    Time::SetScale(1.0f);
    tw.StepSeconds(0.12);
    EXPECT_EQ(r.steps.back(), "scaled");
}

TEST(Routine, RealSecondsIgnoreTheScale) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    // The scale stays zero for the whole test, so a wait measured in scaled time would never end.
    Time::SetScale(0.0f);
    struct Real : Behaviour<Real> {
        bool done = false;
        Routine Go() {
            co_await RealSeconds(0.5);
            done = true;
        }
    };
    auto& real = r.gameObject().AddComponent<Real>();
    real.StartRoutine(real.Go());
    tw.StepSeconds(0.55);
    EXPECT_TRUE(real.done);
}

TEST(Routine, DeactivationEndsRoutinesButClearingEnabledDoesNot) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    RoutineHandle a = r.StartRoutine(r.Frames(100));
    r.SetEnabled(false);
    tw.Step(2);
    // Clearing enabled leaves the routine running: the two frames above still add two labels.
    EXPECT_TRUE(a.IsRunning());
    EXPECT_EQ(r.steps.size(), 2u);
    r.gameObject().SetActive(false);
    // Deactivation ends the routine at once, with no frame step in between.
    EXPECT_FALSE(a.IsRunning());
    r.gameObject().SetActive(true);
    tw.Step(3);
    EXPECT_EQ(r.steps.size(), 2u) << "a routine ended by deactivation does not come back";
}

TEST(Routine, StartOnInactiveObjectDoesNotRunAndWarns) {
    TestWorld tw;
    GameObject& go = tw.Create("sleepy");
    auto& r = go.AddComponent<Runner>();
    go.SetActive(false);
    RoutineHandle h = r.StartRoutine(r.Sequence());
    EXPECT_FALSE(h.IsRunning());
    // Not even the part before the first co_await runs, or "start" would be here.
    EXPECT_TRUE(r.steps.empty());
    EXPECT_TRUE(tw.LogContains("Routine not started: 'sleepy' is not active"));
}

TEST(Routine, WaitsEndingTogetherResumeInTheOrderTheyBegan) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    // The names are started out of alphabetical order, so the result can only match if equal waits
    // resume by start order.
    r.StartRoutine(r.Waits("b", 0.2));
    r.StartRoutine(r.Waits("a", 0.2));
    r.StartRoutine(r.Waits("c", 0.2));
    tw.StepSeconds(0.25);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Routine, StopRoutineAndStopAllEndOnlyWhatTheyName) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    RoutineHandle a = r.StartRoutine(r.Frames(10));
    RoutineHandle b = r.StartRoutine(r.Frames(10));
    // Stopped before its first frame, a must end while b, on the same behaviour, goes on.
    r.StopRoutine(a);
    tw.Step();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    r.StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
}

TEST(Routine, AwaitingAChildRoutineWaitsForItsEnd) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    r.StartRoutine(r.Parent());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent-start"}));
    // 0.3 s leaves ample room for the child's 0.1 s wait and the parent's resumption after it.
    tw.StepSeconds(0.3);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent-start", "child", "parent-end"}));
}

TEST(Routine, UntilIsCheckedEachFrameAndAnErrorEndsOnlyThatRoutine) {
    TestWorld tw;
    auto& r = tw.Create().AddComponent<Runner>();
    bool flag = false;
    struct Waiter : Behaviour<Waiter> {
        bool resumed = false;
        // Takes a pointer so that each check reads the test's current flag; a bool passed by value
        // would stay false for good.
        Routine Go(bool* f) {
            co_await Until([f] { return *f; });
            resumed = true;
        }
    };
    auto& w = r.gameObject().AddComponent<Waiter>();
    w.StartRoutine(w.Go(&flag));
    RoutineHandle bad = r.StartRoutine(r.Fails());
    // The throwing routine ends within these frames, while the waiter on the same object keeps
    // polling and resumes once the flag is set.
    tw.Step(3);
    EXPECT_FALSE(w.resumed);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(tw.LogContains("Routine ended by an error: bad data"));
    flag = true;
    tw.Step();
    EXPECT_TRUE(w.resumed);
}

TEST(Routine, DestroyingTheOwnerFromInsideItsRoutineIsSafe) {
    struct Suicide : Behaviour<Suicide> {
        // Points at a local of the test, because the behaviour itself is gone by the time the
        // result is checked.
        bool* after = nullptr;
        Routine Go() {
            co_await NextFrame();
            // Destruction must not free the behaviour or the coroutine frame yet: the next
            // statement still reads the member after.
            Destroy(&gameObject());
            *after = true;  // the coroutine frame lives until this resumption returns
            co_await NextFrame();
            ADD_FAILURE() << "a destroyed object's routine resumed";
        }
    };
    TestWorld tw;
    bool after = false;
    auto& s = tw.Create().AddComponent<Suicide>();
    s.after = &after;
    s.StartRoutine(s.Go());
    tw.Step();
    EXPECT_TRUE(after);
    // The object has left the world by the end of the same step that destroyed it.
    EXPECT_TRUE(tw->objects().empty());
    // Gives the second NextFrame wait two chances to resume, which would hit the ADD_FAILURE.
    tw.Step(2);
}
