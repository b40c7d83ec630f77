/*
 * Builds paths from short point lists and compares the positions they give for shares between 0
 * and 1. Curves have to meet their waypoints in order, open or closed, equal shares have to cover
 * equal lengths, and a list of one point or none has to give a fixed position. The cases share
 * nothing but the constant points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/tween/TweenPath.h"

using namespace platform;

namespace {

const std::vector<Vector3> kPoints = {{0, 0, 0}, {2, 1, 0}, {3, 4, 1}, {-1, 3, 0}, {-2, -1, 0}};

// Samples 4001 places, both ends included, so a waypoint is found on the walk itself without
// relying on WaypointPercent.
float ClosestApproach(const TweenPath& path, const Vector3& p) {
    float best = 1e9f;
    for (int i = 0; i <= 4000; ++i) best = std::min(best, Vector3::Distance(path.PointAt(i / 4000.0f), p));
    return best;
}

}  // namespace

TEST(TweenPath, CatmullRomPassesThroughEveryPointInOrder) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        TweenPath path;
        path.Build(kPoints, PathType::CatmullRom, closed, 10);
        // Below 0, so that a first waypoint at share 0 still counts as an advance.
        float last = -1.0f;
        for (int i = 0; i < static_cast<int>(kPoints.size()); ++i) {
            float at = path.WaypointPercent(i);
            EXPECT_GT(at, last);
            last = at;
            EXPECT_LT(Vector3::Distance(path.PointAt(at), kPoints[i]), 1e-4f);
            EXPECT_LT(ClosestApproach(path, kPoints[i]), 1e-2f);
        }
        EXPECT_EQ(path.PointAt(0.0f), kPoints.front());
        EXPECT_EQ(path.PointAt(1.0f), closed ? kPoints.front() : kPoints.back());
    }
}

TEST(TweenPath, WalksAtConstantSpeed) {
    TweenPath line;
    line.Build(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, false, 1);
    EXPECT_FLOAT_EQ(line.length(), 4.0f);
    // The legs are 1 and 3 units long, so 0.25 is exactly the corner and 0.625 is 2.5 units along,
    // 1.5 up the second leg.
    EXPECT_EQ(line.PointAt(0.25f), Vector3(1, 0, 0));
    EXPECT_EQ(line.PointAt(0.625f), Vector3(1, 1.5f, 0));

    // Equal shares of a curve are (nearly) equal lengths along it.
    TweenPath curve;
    curve.Build(kPoints, PathType::CatmullRom, false, 10);
    const float step = curve.length() / 20.0f;
    for (int i = 0; i < 20; ++i) {
        float chord = Vector3::Distance(curve.PointAt(i / 20.0f), curve.PointAt((i + 1) / 20.0f));
        // A chord cuts across the bend and can be shorter than the arc, hence the tenth of slack.
        EXPECT_NEAR(chord, step, step * 0.1f);
    }
}

TEST(TweenPath, DegenerateListsStayPut) {
    TweenPath one;
    one.Build(std::vector<Vector3>{{1, 2, 3}}, PathType::CatmullRom, true, 0);
    EXPECT_EQ(one.PointAt(0.5f), Vector3(1, 2, 3));
    TweenPath none;
    none.Build({}, PathType::Linear, false, 10);
    EXPECT_EQ(none.PointAt(0.5f), Vector3::zero());
}
