/*
 * Checks that the wheel spends one allowance per spin, reports the segment it stops on and is
 * drawn turning. Rig creates the wheel and collects the results it reports; the tests then step
 * the world past spinDuration so that a result can arrive.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/TestWorld.h"
#include "platform/render/DrawList.h"
#include "platform/wheel/WheelMiniGame.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct Rig {
    explicit Rig(TestWorld& w) : wheel(w.Create("LuckyWheel").AddComponent<WheelMiniGame>()) {
        // The callback captures this, so a Rig must stay where it was built; results would
        // otherwise go to the old address.
        wheel.onSpinResult = [this](int s) { results.push_back(s); };
    }
    WheelMiniGame& wheel;
    std::vector<int> results;
};

}  // namespace

TEST(WheelMiniGame, SpinsOnlyOncePerAllowance) {
    TestWorld w;
    Rig r(w);
    EXPECT_FALSE(r.wheel.Spin()) << "no spin allowed yet";
    r.wheel.allowOneSpin();
    EXPECT_TRUE(r.wheel.Spin());
    EXPECT_FALSE(r.wheel.Spin()) << "still turning";
    // The extra tenth of a second makes sure that the last frame lies past the end of the spin.
    w.StepSeconds(r.wheel.spinDuration + 0.1);
    ASSERT_EQ(r.results.size(), 1u);
    EXPECT_FALSE(r.wheel.Spin()) << "the allowance was used";
    w.StepSeconds(5.0);
    EXPECT_EQ(r.results.size(), 1u);

    // Two allowances before spinning are two spins.
    r.wheel.allowOneSpin();
    r.wheel.allowOneSpin();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(r.wheel.Spin());
        w.StepSeconds(r.wheel.spinDuration + 0.1);
    }
    EXPECT_EQ(r.results.size(), 3u);
    EXPECT_FALSE(r.wheel.Spin());
}

TEST(WheelMiniGame, LandsOnTheSegmentItReports) {
    TestWorld w;
    Rig r(w);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        r.wheel.allowOneSpin();
        ASSERT_TRUE(r.wheel.Spin());
        // Read before the world steps, so it is the angle the spin starts from. The angle is not
        // wrapped at 360, or the full turns could not be measured below.
        float start = r.wheel.angle();
        w.StepSeconds(r.wheel.spinDuration + 0.1);
        ASSERT_EQ(r.results.size(), static_cast<size_t>(i + 1));
        int s = r.results.back();
        ASSERT_GE(s, 0);
        ASSERT_LT(s, r.wheel.segmentCount);
        EXPECT_EQ(r.wheel.SegmentAt(r.wheel.angle()), s) << "what the pointer shows";
        EXPECT_GE(r.wheel.angle() - start, 360.0f * r.wheel.fullTurns);
        seen.insert(s);
    }
    // Forty random draws need not hit each segment, so six different ones are enough.
    EXPECT_GE(seen.size(), 6u) << "segments are drawn at random";
}

TEST(WheelMiniGame, TurnsVisiblyAndRefusesWithoutSegments) {
    TestWorld w;
    Rig r(w);
    r.wheel.allowOneSpin();
    r.wheel.Spin();
    w.Step(10);
    auto items = w->Module<DrawList>().FindSprite("lucky_wheel");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->space, DrawSpace::Screen);
    EXPECT_LT(items[0]->rotation, -10.0f) << "clockwise";

    // Lets the running spin finish, so that the refusal below is due to the segment count and not
    // to a wheel still turning.
    w.StepSeconds(5.0);
    r.wheel.segmentCount = 0;
    r.wheel.allowOneSpin();
    EXPECT_FALSE(r.wheel.Spin());
    EXPECT_TRUE(w.LogContains("has 0 segments"));
    EXPECT_EQ(r.wheel.spinsAllowed(), 1) << "the allowance is kept";
}
