/*
 * Checks the easing curves through rules they share instead of tables of samples: exact end
 * points, an out curve that mirrors its in curve, and an in-out curve built from both. A few
 * hand-computed values then fix the actual shapes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Easing.h"

using namespace platform;

namespace {

struct Family {
    const char* name;
    Ease in, out, inOut;
};

const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

float E(Ease e, float t) { return Easing::Evaluate(e, t); }

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    std::vector<Ease> all{Ease::Linear};
    for (const Family& f : kFamilies) all.insert(all.end(), {f.in, f.out, f.inOut});
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(E(e, 0.0f), 0.0f);
        EXPECT_EQ(E(e, 1.0f), 1.0f);
        // Time outside 0 to 1 is clamped, also for curves that overshoot in between.
        EXPECT_EQ(E(e, -0.5f), 0.0f);
        EXPECT_EQ(E(e, 1.5f), 1.0f);
    }
}

TEST(Easing, OutMirrorsInAndInOutJoinsThemAtTheMiddle) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(E(f.inOut, 0.5f), 0.5f, 1e-4f);
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            // For Quad at 0.1: out gives 0.19, and 1 minus in(0.9) is 1 - 0.81.
            EXPECT_NEAR(E(f.out, t), 1.0f - E(f.in, 1.0f - t), 1e-4f);
        }
        if (f.in != Ease::InBack && f.in != Ease::InElastic) {  // those take their own shape parameters
            // The first half is the in curve at double speed and half height. For Quad, inOut(0.2)
            // is 0.08, half of in(0.4) = 0.16.
            EXPECT_NEAR(E(f.inOut, 0.2f), 0.5f * E(f.in, 0.4f), 1e-4f);
        }
    }
}

TEST(Easing, KnownValuesAndOvershoots) {
    EXPECT_FLOAT_EQ(E(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(E(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(E(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(E(Ease::InOutQuad, 0.25f), 0.125f);
    // Second half of the curve: 1 - 4 * 0.25^3 = 0.9375.
    EXPECT_FLOAT_EQ(E(Ease::InOutCubic, 0.75f), 0.9375f);
    // The first touch of the ground: 7.5625 * t^2 reaches 1 at t = 1 / 2.75.
    EXPECT_NEAR(E(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
    EXPECT_LT(E(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(E(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(E(Ease::OutElastic, 0.15f), 1.0f);
    // A larger overshoot swings further.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f, 3.0f), E(Ease::OutBack, 0.8f));
}
