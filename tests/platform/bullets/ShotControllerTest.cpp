/*
 * Steps a ShotController through time and checks when its entries fire, what ends a routine and
 * what a copied controller owns. Each test builds a TestWorld, then a BulletRig inside it, adds
 * shots and starts the routine. Without a start delay the first entry fires inside
 * StartShotRoutine itself, before any step. A step is 1/60 s, so a delay of 0.5 s shows up as 30
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BulletRig.h"
#include "platform/bullets/CircleShot.h"
#include "platform/bullets/SpiralShot.h"

using namespace platform;
using bullets_test::BulletRig;
using testing_support::TestWorld;

namespace {

// Which entry fired in each frame, as "frame:entry".
std::vector<std::string> Timeline(TestWorld& w, std::vector<BaseShot*> shots, int frames) {
    // Shots already listed for each entry; whatever shotsFired() has beyond that is new since the
    // last look. Entries firing in the same frame come out in the order of the shots argument, not
    // in firing order.
    std::vector<int> seen(shots.size(), 0);
    std::vector<std::string> out;
    auto note = [&](int frame) {
        for (size_t i = 0; i < shots.size(); ++i) {
            for (; seen[i] < shots[i]->shotsFired(); ++seen[i])
                out.push_back(std::to_string(frame) + ":" + std::to_string(i));
        }
    };
    // Frame 0 catches what fired before the first step.
    note(0);
    for (int f = 1; f <= frames; ++f) {
        w.Step();
        note(f);
    }
    return out;
}

}  // namespace

TEST(ShotController, FiresEntriesInOrderWithTheirAfterDelaysAndRepeats) {
    TestWorld w;
    BulletRig rig(w);
    auto& a = rig.Add<CircleShot>(0.5f);
    auto& b = rig.Add<CircleShot>(0.25f);
    rig.controller->firingSound = "MiniBoss8_dan";
    rig.controller->StartShotRoutine();
    EXPECT_TRUE(rig.controller->shooting());
    // a at once, b 0.5 s later, a again 0.25 s after that, and so on.
    EXPECT_EQ(Timeline(w, {&a, &b}, 100),
              (std::vector<std::string>{"0:0", "30:1", "45:0", "75:1", "90:0"}));
    EXPECT_EQ(rig.controller->shotsFired(), 5);
    EXPECT_EQ(rig.controller->soundsPlayed(), 5);
}

TEST(ShotController, OnceThroughWithoutLoop) {
    TestWorld w;
    BulletRig rig(w);
    auto& a = rig.Add<CircleShot>(0.1f);
    rig.controller->loop = false;
    // With a start delay nothing fires in the call itself, so the list has no frame 0 entry.
    rig.controller->StartShotRoutine(0.5f);  // after a start delay
    EXPECT_EQ(Timeline(w, {&a}, 120), (std::vector<std::string>{"30:0"}));
    EXPECT_FALSE(rig.controller->shooting());
}

TEST(ShotController, StoppingEndsTheRoutineAndTheVolleyUnderWay) {
    TestWorld w;
    BulletRig rig(w);
    auto& spiral = rig.Add<SpiralShot>(1.0f);
    spiral.bulletNum = 10;
    spiral.betweenDelay = 0.1f;
    rig.controller->StartShotRoutine();
    w.Step(12);  // 0.2 s: three of the spiral's ten bullets are out
    const int fired = rig.controller->pool().createdCount();
    EXPECT_EQ(fired, 3);
    rig.controller->StopShotRoutine();
    EXPECT_FALSE(rig.controller->shooting());
    // Long enough for the other seven bullets, due by 0.9 s, and for a repeat of the list, so
    // either one surviving the stop would raise the counts.
    w.StepSeconds(3.0);
    EXPECT_EQ(rig.controller->pool().createdCount(), fired);
    // A volley counts as one shot however many of its bullets got out.
    EXPECT_EQ(spiral.shotsFired(), 1);
}

TEST(ShotController, DeactivationStopsAndStartOnActivateResumes) {
    TestWorld w;
    BulletRig rig(w);
    auto& a = rig.Add<CircleShot>(0.5f);
    rig.controller->StartShotRoutine();
    // 10 frames is short of the 30 the delay needs, so only the first shot is out.
    w.Step(10);
    rig.owner->SetActive(false);
    w.StepSeconds(2.0);
    EXPECT_EQ(a.shotsFired(), 1);
    EXPECT_FALSE(rig.controller->shooting());

    rig.controller->startOnActivate = true;
    rig.owner->SetActive(true);
    // The restart fires within SetActive, with no step in between.
    EXPECT_EQ(a.shotsFired(), 2);
    EXPECT_TRUE(rig.controller->shooting());
}

TEST(ShotController, ListWithoutPausesFiresOncePerFrame) {
    TestWorld w;
    BulletRig rig(w);
    auto& a = rig.Add<CircleShot>(0.0f);
    a.bulletNum = 1;
    rig.controller->StartShotRoutine();
    w.Step(3);
    // One shot at the start and one in each of three frames. A looping list without delays has to
    // wait a frame between passes, or StartShotRoutine would never return.
    EXPECT_EQ(a.shotsFired(), 4);
}

TEST(ShotController, MissingPiecesAreReportedAndHarmless) {
    TestWorld w;
    BulletRig rig(w);
    rig.controller->StartShotRoutine();  // empty list
    w.Step(2);
    EXPECT_TRUE(w.LogContains("ShotController on \"gun\" has an empty shot list"));

    auto& a = rig.Add<CircleShot>(0.1f);
    rig.controller->bulletTemplate = nullptr;
    rig.controller->StartShotRoutine();
    w.StepSeconds(1.0);
    // Volleys are still counted without a template, about one every 0.1 s, so a warning repeated
    // per volley would show up several times in the log.
    EXPECT_GT(a.shotsFired(), 3);
    EXPECT_EQ(w.LogCount("has no bullet template"), 1) << "said once, not every volley";

    auto& loose = w.Create("loose").AddComponent<CircleShot>();
    loose.Shot();
    EXPECT_TRUE(w.LogContains("Shot on \"loose\" has no shot controller"));
}

TEST(ShotController, CopiesPointAtTheirOwnShotsAndPool) {
    TestWorld w;
    BulletRig rig(w);
    rig.Add<CircleShot>(0.5f).bulletNum = 4;
    GameObject& copy = Clone(*rig.owner);
    auto* ctrl = copy.GetComponent<ShotController>();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(ctrl->shotList.size(), 1u);
    // The copied entry must lead to the shot under the copied gun, not to the one under the
    // original.
    EXPECT_EQ(&ctrl->shotList[0].shotObj->gameObject(), &copy.transform().GetChild(0)->gameObject());
    ctrl->StartShotRoutine();
    EXPECT_EQ(ctrl->pool().liveCount(), 4);
    EXPECT_EQ(rig.controller->pool().liveCount(), 0);
}
