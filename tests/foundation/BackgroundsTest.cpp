/*
 * Checks scrolling backgrounds, a ring drawn as line segments and a colour entrance, each built
 * alone in a TestWorld. The wrap tests put an object close to its edge, step frames of 1/60 s and
 * compare the position with a distance worked out by hand. The ring and the entrance are filled in
 * while inactive, since switching them on is what starts them.
 */
#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "foundation/Circle_Player_Collider.h"
#include "foundation/Done_BGScroller.h"
#include "foundation/Glint_Run.h"
#include "foundation/NewMoveBackGround.h"
#include "foundation/NewMoveBackGroundLeft.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Image.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// setUp runs after the component is added to an active object, so its values are there for the
// first step but not for the moment of adding.
NewMoveBackGround& Mover(TestWorld& w, Vector3 at, void (*setUp)(NewMoveBackGround&)) {
    GameObject& o = w.Create("Mover");
    o.transform().SetPosition(at);
    NewMoveBackGround& m = o.AddComponent<NewMoveBackGround>();
    setUp(m);
    return m;
}

}  // namespace

TEST(NewMoveBackGround, ATileBelowTheViewWrapsTwoTileHeightsUpInTheSameFrame) {
    TestWorld w;
    // −12.81 is just past one tile height of 12.8; adding two of them, 25.6, gives 12.79.
    NewMoveBackGround& tile = Mover(w, Vector3(0, -12.81f, 0), [](NewMoveBackGround&) {});
    w.Step();
    EXPECT_NEAR(tile.transform().position().y, 12.79f, 1e-4f);
}

TEST(NewMoveBackGround, ACloudWrapsNineTimesPerActivation) {
    TestWorld w;
    NewMoveBackGround& cloud = Mover(w, Vector3(0, 0, 0), [](NewMoveBackGround& m) {
        m.isCloud = true;
        m.speedy = 60.0f;  // one unit a frame
    });
    EXPECT_EQ(cloud.soluotChuan, 10);
    // The cloud moves down, so a frame that ends higher than it began holds a wrap.
    auto wrapsIn = [&](int frames) {
        int wraps = 0;
        for (int i = 0; i < frames; ++i) {
            const float before = cloud.transform().position().y;
            w.Step();
            if (cloud.transform().position().y > before) ++wraps;
        }
        return wraps;
    };
    EXPECT_EQ(wrapsIn(400), 9);
    EXPECT_LT(cloud.transform().position().y, -100.0f);  // gone for good
    // The counter starts at 10 but allows nine wraps; switching the cloud off and on fills it
    // again.
    cloud.gameObject().SetActive(false);
    cloud.transform().SetPosition(Vector3::zero());
    cloud.gameObject().SetActive(true);
    EXPECT_EQ(wrapsIn(400), 9);
}

TEST(NewMoveBackGround, TheControllerSpeedsUpOnlyTheVerticalScroll) {
    TestWorld w;
    Done_GameController& controller = w.Create("Controller").AddComponent<Done_GameController>();
    controller.speedBgrIngame = 15.0f;
    NewMoveBackGround& m = Mover(w, Vector3(0, 0, 0), [](NewMoveBackGround& n) {
        n.speedy = 0.6f;
        n.hesoTrucX = 1.0f;
    });
    m.controller = &controller;
    w.Step();
    // Down it goes 0.6 × 15 / 60 = 0.15 in the frame; sideways the factor 15 is left out, which
    // gives 0.01.
    EXPECT_NEAR(m.transform().position().y, -0.6f * 15.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(m.transform().position().x, -0.6f / 60.0f, 1e-5f);
}

TEST(Scrollers, WrapAtTheirEdges) {
    TestWorld w;
    GameObject& left = w.Create("Left");
    left.transform().SetPosition(Vector3(-7.99f, 0, 0));
    left.AddComponent<NewMoveBackGroundLeft>().speedy = 1.2f;
    GameObject& down = w.Create("Down");
    down.transform().SetLocalPosition(Vector3(0, -1499.9f, 0));
    down.AddComponent<Done_BGScroller>().speedy = 1.2f;
    w.Step();
    // The left scroller moves 0.02 to −8.01, past −8, and gets 16 added. The other moves 0.2 from
    // the same speedy, to −1500.1, and gets 3840.
    EXPECT_NEAR(left.transform().position().x, -8.01f + 16.0f, 1e-4f);
    EXPECT_NEAR(down.transform().localPosition().y, -1500.1f + 3840.0f, 1e-2f);
}

TEST(Circle_Player_Collider, DrawsAClosedRingFromTwentyDegrees) {
    TestWorld w;
    GameObject& ring = w.Create("Ring");
    ring.SetActive(false);
    ring.AddComponent<LineRenderer>();
    Circle_Player_Collider& circle = ring.AddComponent<Circle_Player_Collider>();
    circle.segments = 36;
    circle.xradius = 2.0f;
    circle.yradius = 1.0f;
    ring.SetActive(true);
    LineRenderer& line = *ring.GetComponent<LineRenderer>();
    // 36 segments need 37 points, since the last one, a full turn after the start at 20°, repeats
    // the first to close the ring.
    ASSERT_EQ(line.positionCount(), 37);
    const Vector3 first = line.GetPosition(0), last = line.GetPosition(36);
    EXPECT_NEAR(first.x, 2.0f * std::sin(20.0f * 3.14159265f / 180.0f), 1e-5f);
    EXPECT_NEAR(first.y, std::cos(20.0f * 3.14159265f / 180.0f), 1e-5f);
    EXPECT_NEAR(last.x, first.x, 1e-4f);
    EXPECT_NEAR(last.y, first.y, 1e-4f);
    EXPECT_FALSE(line.useWorldSpace);
}

TEST(Glint_Run, AColourOnlyEntranceCompletesWithItsColourTween) {
    TestWorld w;
    GameObject& piece = w.Create("Piece");
    piece.SetActive(false);
    piece.AddComponent<Image>();
    Glint_Run& glint = piece.AddComponent<Glint_Run>();
    glint.isColor = true;
    glint.IdleColor = Color(1, 1, 1, 0);
    glint.color = Color(1, 1, 1, 1);
    glint.durationColor = 0.5f;
    int completions = 0;
    glint.OnComplete.AddListener([&] { ++completions; });
    piece.SetActive(true);
    EXPECT_EQ(piece.GetComponent<Image>()->color().a, 0.0f);
    // 0.6 s outlasts the tween of 0.5 s; the exact count of 1 also catches a second completion.
    w.StepSeconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(piece.GetComponent<Image>()->color().a, 1.0f);
}
