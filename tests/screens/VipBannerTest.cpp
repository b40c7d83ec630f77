/*
 * Checks the banner that plays a VIP effect: two captions slide in from opposite sides, drift past
 * each other and leave, while a background flashes. The fixture reaches the component through the
 * controller, and the tests start an entry, step the world by its three phase times and compare
 * the caption positions with the entry's rest points. The VIP level comes from the store, so it is
 * written before the captions are refreshed.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "platform/core/Transform.h"
#include "screens/SystemEffectVip.h"

using namespace platform;
using testing_support::ScreensFixture;

namespace {

struct Banner : ScreensFixture {
    SystemEffectVip& vip = *c->effectSystem;
    const EachEffectVip& Entry(int i) const { return vip.EachVip[static_cast<size_t>(i)]; }
    // One active part is enough, so a false result means the background and both first captions
    // are all off.
    bool Shown(int i) const {
        const EachEffectVip& e = Entry(i);
        return e.Bgr_effect->gameObject().activeSelf() || e.TextUp[0]->gameObject().activeSelf() ||
               e.TextDown[0]->gameObject().activeSelf();
    }
    float Total() const { return vip.Time1 + vip.Time2 + vip.Time3; }
};

}  // namespace

TEST(VipBanner, EveryEntryWaitsHiddenOffToItsSidesWithItsCaption) {
    Banner f;
    Store::SetInt("currentVip", 4);  // attack factor 1.05
    f.vip.IDLE_ALL();
    const float move = static_cast<float>(f.vip.ScaleMove);
    // With a zero distance the side checks below would pass without any offset.
    ASSERT_GT(move, 0.0f);
    for (int i = 0; i < SystemEffectVip::kEntries; ++i) {
        const EachEffectVip& e = f.Entry(i);
        EXPECT_FALSE(f.Shown(i)) << i;
        // The upper caption waits to the left of its rest point, the lower one to the right of its
        // own.
        EXPECT_NEAR(e.TextUp[0]->transform().position().x, e.PositionUp.x - move, 0.01f) << i;
        EXPECT_NEAR(e.TextDown[0]->transform().position().x, e.PositionDown.x + move, 0.01f) << i;
        EXPECT_EQ(e.TextDown[1]->text(), f.paper->VipEffect) << i;
        EXPECT_FALSE(f.paper->vipEffectUp[static_cast<size_t>(i)].empty());
    }
    EXPECT_EQ(f.Entry(1).TextUp[0]->text(), "+5" + f.paper->vipEffectUp[1]);
    EXPECT_EQ(f.Entry(1).TextUp[1]->text(), f.Entry(1).TextUp[0]->text());
    EXPECT_EQ(f.Entry(2).TextUp[0]->text(), "+1" + f.paper->vipEffectUp[2]) << "power seconds at VIP 4";
}

// Pairs a VIP level with the percentage in the caption; a level without a bonus still reads +0.
// The level is stored after the fixture is built, so the play itself has to refresh the text.
TEST(VipBanner, TheAttackCaptionFollowsTheFactorOfEachVipLevel) {
    for (auto [level, amount] : {std::pair{3, 0}, {5, 5}, {7, 10}, {8, 15}, {9, 18}, {10, 20}}) {
        Banner f;
        Store::SetInt("currentVip", level);
        f.vip.ShowEffectVip(1);
        EXPECT_EQ(f.Entry(1).TextUp[0]->text(), "+" + std::to_string(amount) + f.paper->vipEffectUp[1]) << level;
    }
}

TEST(VipBanner, APlaySlidesInCrossesAndLeavesThenResets) {
    Banner f;
    const EachEffectVip& e = f.Entry(0);
    f.vip.ShowEffectVip(0);
    EXPECT_TRUE(f.Shown(0));
    EXPECT_FALSE(f.Shown(1)) << "entries play on their own";
    f.w.StepSeconds(f.vip.Time1);
    // Within a frame's travel of the drift points.
    const float frame = static_cast<float>(f.vip.ScaleMove) / f.vip.Time1 / 60.0f + 1.0f;
    // The first phase stops ScaleMid short of the rest points, each caption still on the side it
    // came from.
    EXPECT_NEAR(e.TextUp[0]->transform().position().x, e.PositionUp.x - f.vip.ScaleMid, frame);
    EXPECT_NEAR(e.TextDown[0]->transform().position().x, e.PositionDown.x + f.vip.ScaleMid, frame);
    EXPECT_NEAR(e.Bgr_effect->color().a, 1.0f, 0.1f) << "the flash is in";
    f.w.StepSeconds(f.vip.Time2);
    EXPECT_GT(e.TextUp[0]->transform().position().x, e.PositionUp.x) << "the captions have crossed";
    EXPECT_LT(e.TextDown[0]->transform().position().x, e.PositionDown.x);
    EXPECT_TRUE(f.Shown(0));
    f.w.StepSeconds(f.vip.Time3);
    EXPECT_FALSE(f.Shown(0));
    EXPECT_NEAR(e.TextUp[0]->transform().position().x, e.PositionUp.x - f.vip.ScaleMove, 0.01f);
}

// With T as the full play, the second play starts at T/2. The checks then fall at 0.05, T/2 +
// 0.05, T - 0.15 and T into it. The second of these is T + 0.05 after the first play, when that
// play's own reset would already have hidden the entry.
TEST(VipBanner, AnEntryPlayedAgainHalfwayEndsAFullPlayAfterTheSecondPlay) {
    Banner f;
    const float total = f.Total();
    f.vip.ShowEffectVip(2);
    f.w.StepSeconds(total / 2.0f);
    f.vip.ShowEffectVip(2);
    const EachEffectVip& e = f.Entry(2);
    f.w.StepSeconds(0.05);
    EXPECT_LT(e.TextUp[0]->transform().position().x, e.PositionUp.x - f.vip.ScaleMid)
        << "replayed from the start, not from the middle";
    f.w.StepSeconds(total / 2.0f);
    EXPECT_TRUE(f.Shown(2)) << "the first play's reset was replaced";
    f.w.StepSeconds(total / 2.0f - 0.2f);
    EXPECT_TRUE(f.Shown(2));
    f.w.StepSeconds(0.15f);
    EXPECT_FALSE(f.Shown(2));
    EXPECT_NEAR(e.TextUp[0]->transform().position().x, e.PositionUp.x - f.vip.ScaleMove, 0.01f)
        << "no tween of the first play moves it later";
    // Waits one more full play, so that a tween left over from either play would have moved the
    // caption by now.
    f.w.StepSeconds(total);
    EXPECT_NEAR(e.TextUp[0]->transform().position().x, e.PositionUp.x - f.vip.ScaleMove, 0.01f);
}

TEST(VipBanner, TheTestTriggerPlaysItsEntryOnTheNextFrame) {
    Banner f;
    f.vip.TypeEfect = 2;
    // The component clears the flag when it takes it, so one setting gives one play.
    f.vip.Run = true;
    f.w.Step(1);
    EXPECT_FALSE(f.vip.Run);
    EXPECT_TRUE(f.Shown(2));
    EXPECT_FALSE(f.Shown(0));
}
