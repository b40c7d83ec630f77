/*
 * Checks MiniBoss2 to MiniBoss5: the order and timing of their turns, the arithmetic of their
 * throws and paths, and what a pooled boss carries into its next fight. The throw formula and the
 * path builders are called directly with small inputs; the other tests spawn a boss and advance
 * simulated time. Those steps add up from the spawn, so a changed step shifts the later checks
 * against the boss's own clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MiniBossFixture.h"
#include "bosses/MiniBoss2.h"
#include "bosses/MiniBoss3.h"
#include "bosses/MiniBoss4.h"
#include "bosses/MiniBoss5.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using testing_support::MiniBossFixture;

namespace {

// Compares x and y only, so a difference in depth goes unnoticed.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

}  // namespace

TEST(MiniBoss2, ItTurnsASecondAfterTheIntroDashesForItsTimeAndKeepsItsCountWhenReused) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene::MiniBoss2);
    MiniBoss2& boss = m.Spawn<MiniBoss2>(prefab);
    // The ship on the boss itself: the first twin aims from the ship's own place.
    m.f.Ship(Vector3(0.0f, 3.0f, 0.0f));
    // 5.9 s lies between the end of the intro at 5 s and the first turn at 6 s.
    m.f.w.StepSeconds(5.9);
    EXPECT_TRUE(boss.isFire);
    EXPECT_EQ(boss.CountTime, 0);
    m.f.w.StepSeconds(0.15);
    ASSERT_EQ(boss.CountTime, 1) << "the first turn, 1 s after the intro";
    GameObject& twin = *boss.twoTwin[0];
    EXPECT_TRUE(twin.activeSelf());
    EXPECT_FLOAT_EQ(boss.heso, 1.0f);
    m.f.w.StepSeconds(3.1);  // 1 s of aim, 2.2 s of dash
    EXPECT_TRUE(twin.activeSelf());
    // With the ship on the boss itself the aim has no length, an edge case that must still give a
    // dash ending in a definite place.
    EXPECT_NEAR(boss.v_diff[0].magnitude(), 0.0f, 1e-4f);
    ExpectNear(twin.transform().position(), Vector3::zero(), 0.2f, "the dash ends on the origin");
    // Aim and dash take 3.2 s from the turn. The twin was still out just before that, and this
    // step carries the time past it.
    m.f.w.StepSeconds(0.2);
    EXPECT_FALSE(twin.activeSelf());

    m.f.w.StepSeconds(6.0);
    ASSERT_EQ(boss.CountTime, 2);
    MiniBossFixture::Recycle(boss);
    MiniBoss2& again = m.Spawn<MiniBoss2>(prefab);
    ASSERT_EQ(&again, &boss);
    m.f.w.StepSeconds(6.1);
    // The first fight ended at 2 and the count is not set back, so the first turn of the second
    // fight makes it 3.
    EXPECT_EQ(again.CountTime, 3);
    EXPECT_TRUE(again.ShotCtrl->shooting()) << "the reused boss opens with the shot turn";
    for (const auto& t : again.twoTwin) EXPECT_FALSE(t->activeSelf());
}

TEST(MiniBoss3, TwoSmallBossesDashInTurnAndTheDashSoundKeepsItsBeat) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene::MiniBoss3);
    MiniBoss3& boss = m.Spawn<MiniBoss3>(prefab);
    // Waits at most 8 s in steps of a tenth; the assert after it tells a fight that did not start
    // from one that did.
    for (int s = 0; s < 80 && !boss.isFire; ++s) m.f.w.StepSeconds(0.1);
    ASSERT_TRUE(boss.isFire) << m.f.w.LogText();
    EXPECT_EQ(boss.SoMiniBoss, 2);
    EXPECT_TRUE(boss.SmallBoss(0)->activeSelf());
    EXPECT_TRUE(boss.SmallBoss(1)->activeSelf());
    EXPECT_FALSE(boss.SmallBoss(2)->activeSelf());
    EXPECT_TRUE(m.f.c->Physical_interaction_miniBoss_3->activeSelf());
    AudioSource& beat = *m.f.c->sound_MiniBoss3_cuctac;
    // The turn count is read here, and the later checks are relative to it.
    const int first = boss.leftOrRight;
    for (int turn = 0; turn < 4; ++turn) {
        // The small boss of the turn is the turn count mod 2; hide the other one's turns' boss.
        if (turn == 2) boss.SmallBoss((first + turn) % 2)->SetActive(false);
        // Silenced before each turn, so the sound heard afterwards belongs to that turn. In turn 2
        // the small boss whose turn it is has been hidden, and the beat must come all the same.
        beat.Stop();
        // TimeCount holds the part of the 4 s already run; the wait covers the rest and 0.05 s
        // more. With TimeCount at 0.10 it is 3.95 s.
        const float wait = 4.0f - boss.TimeCount + 0.05f;
        m.f.w.StepSeconds(wait);
        EXPECT_EQ(boss.leftOrRight, first + turn + 1) << turn;
        EXPECT_TRUE(beat.isPlaying()) << "turn " << turn;
        m.f.w.StepSeconds(0.05);
    }
}

TEST(MiniBoss3, ASmallBossCountOutsideOneToFourIsClamped) {
    // Pairs of the count in the table and the count used: 0 is raised to 1, 7 is cut to 4 and 3
    // passes unchanged.
    for (auto [wanted, used] : {std::pair{0, 1}, {7, 4}, {3, 3}}) {
        MiniBossFixture m;
        GameObject& prefab = m.Template(&scene::MiniBossScene::MiniBoss3);
        prefab.GetComponent<MiniBoss3>()->table.InfoBoss[0].CountSmallBoss = wanted;
        MiniBoss3& boss = m.Spawn<MiniBoss3>(prefab);
        m.f.w.StepSeconds(2.1);
        EXPECT_EQ(boss.SoMiniBoss, used) << wanted;
        // The message must be in the log exactly when the count was changed: for 0 and 7, but not
        // for 3.
        EXPECT_EQ(m.f.w.LogText().find("small bosses is outside") != std::string::npos, wanted != used) << wanted;
    }
}

TEST(MiniBoss4, ThrowsFollowTheSwing) {
    struct Case {
        Vector3 swing;
        int j;
        bool squared;
        float force;   // in units of Speed
        float torque;  // in units of Speed_angle
    };
    const float side = 1.0f;
    const Vector3 two(0.0f, 2.0f, 0.0f);
    const float d = std::sqrt(5.0f);  // |swing + side offset|
    // A swing of length 2 gives a force of 2 * 2 = 4 when squared and 2 otherwise. The torque
    // factor grows with j as 1 + j / 2, so 1, 1.5 and 2, times the length of swing plus side
    // offset. Without a swing the offset of 1 is left, and j = 2 still spins.
    for (const Case& k : {Case{two, 0, true, 4.0f, 1.0f * d}, Case{two, 1, false, 2.0f, 1.5f * d},
                          Case{two, 2, false, 2.0f, 2.0f * d}, Case{Vector3::zero(), 2, true, 0.0f, 2.0f * side}}) {
        const MiniBoss4::Throw t = MiniBoss4::ThrowOf(k.swing, side, k.j, k.squared, 3.0f, 10.0f);
        // Speed is 3 and Speed_angle 10 here, so the first case expects an impulse of 12 and a
        // torque of about 22.4.
        EXPECT_NEAR(t.impulse.magnitude(), k.force * 3.0f, 1e-4f) << k.j << " " << k.squared;
        EXPECT_NEAR(t.torque, k.torque * 10.0f, 1e-4f) << k.j;
    }
    // The middle bullet of an unmoved hand neither flies nor spins.
    const MiniBoss4::Throw still = MiniBoss4::ThrowOf(Vector3::zero(), 0.0f, 1, true, 3.0f, 10.0f);
    // Swing and side offset are both zero, so there is no direction to take. The result must be a
    // true 0: a NaN from dividing by the zero length would fail both checks.
    EXPECT_FLOAT_EQ(still.impulse.magnitude(), 0.0f);
    EXPECT_FLOAT_EQ(still.torque, 0.0f);
}

TEST(MiniBoss4, ItVanishesAtOnceThenEveryTenSecondsAndTheFifthLoadEndsTheChain) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene::MiniBoss4);
    MiniBoss4& boss = m.Spawn<MiniBoss4>(prefab);
    // Single frames, at most 600, so the loop stops on the very frame the fight opens and the next
    // Step is its first.
    for (int s = 0; s < 600 && !boss.isFire; ++s) m.f.w.Step();
    ASSERT_TRUE(boss.isFire);
    EXPECT_FLOAT_EQ(m.f.c->TongMauBoss, 4000.0f);
    m.f.w.Step();
    EXPECT_EQ(boss.Boss->AnimationName(), "vanish") << "on the first frame of the fight";
    EXPECT_LT(boss.CountSeconds, 0.1f);
    // 9.8 s stay inside the interval, so the clock has not been set back; the 0.3 s after them
    // cross the tenth second.
    m.f.w.StepSeconds(9.8);
    EXPECT_GT(boss.CountSeconds, 9.7f);
    m.f.w.StepSeconds(0.3);
    EXPECT_LT(boss.CountSeconds, 0.3f) << "the next vanishing, 10 s on";

    // Loads count 1 .. 5 and back to 0; a throw at 5 goes back to the idle loop.
    boss.CountTime = 0;
    const MiniBossFixture::Event load("loadR"), fling("throwR");
    // The events are handed over with no frame between them, so the animation cannot add loads of
    // its own to the count.
    for (int n = 1; n <= 5; ++n) {
        boss.HandleEvent_Tu(load.get());
        EXPECT_EQ(boss.CountTime, n);
    }
    boss.HandleEvent_Tu(fling.get());
    EXPECT_EQ(boss.Boss->AnimationName(), "idle");
    // The sixth load wraps the count from 5 to 0, and a throw at 0 leads on to the next throw
    // animation instead of the idle loop.
    boss.HandleEvent_Tu(load.get());
    EXPECT_EQ(boss.CountTime, 0);
    boss.HandleEvent_Tu(fling.get());
    EXPECT_EQ(boss.Boss->AnimationName(), "throwLeft");
    EXPECT_EQ(boss.bullet[0]->transform().parent(), &boss.AllBullet->transform());
}

TEST(MiniBoss5, ItsPathBuildersListThePentagonAsTheCardsFollowIt) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene::MiniBoss5);
    // Taken from the template without a spawn, since the builders are given their points as an
    // argument.
    MiniBoss5& boss = *prefab.GetComponent<MiniBoss5>();
    // The x of each point is its index, so a path can be read back as a list of indices.
    const std::array<Vector3, 5> p = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0),
                                      Vector3(4, 0, 0)};
    auto xs = [](const std::vector<Vector3>& v) {
        std::vector<int> out;
        for (const Vector3& q : v) out.push_back(static_cast<int>(q.x));
        return out;
    };
    EXPECT_EQ(xs(boss.X2Way2(0, p)), (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    // Two full rounds, ten points, from the given start: from 3 it runs to 4, wraps to 0 and ends
    // at 2.
    EXPECT_EQ(xs(boss.X2Way2(3, p)), (std::vector<int>{3, 4, 0, 1, 2, 3, 4, 0, 1, 2}));
    EXPECT_EQ(xs(boss.Way3(0, p)), (std::vector<int>{0}));
    EXPECT_EQ(xs(boss.Way4(0, p)), (std::vector<int>{0}));
    // Way3 lists the points from 0 up to the given one and Way4 the same points downwards; for 0
    // both shrink to a single point.
    EXPECT_EQ(xs(boss.Way3(3, p)), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(xs(boss.Way4(3, p)), (std::vector<int>{3, 2, 1, 0}));
}

TEST(MiniBoss5, TheCardThrowSendsACardEveryHalfFlightAndCardZeroStaysPut) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene::MiniBoss5);
    MiniBoss5& boss = m.Spawn<MiniBoss5>(prefab);
    m.f.c->player->SetActive(true);
    // The ship is put in a fixed place off the middle, so that the landing point of the cards is
    // known.
    m.f.Ship(Vector3(2.0f, -4.0f, 0.0f));
    Transform& card1 = boss.bullet[1]->transform();
    Transform& card4 = boss.bullet[4]->transform();
    m.f.w.StepSeconds(5.1);
    EXPECT_FLOAT_EQ(boss.heso, 1.0f);
    EXPECT_EQ(boss.Chanle, 1) << "a fresh boss opens with the card throw";
    m.f.w.StepSeconds(9.1 - 5.1);
    // Stacking: every card but 0 runs back to point 0; card 0 waits there.
    const Vector3 point0 = boss.Circle4[0];
    // Looks ten times over a second, because a card that left point 0 and came back would pass a
    // single look at the end.
    for (int s = 0; s < 10; ++s) {
        m.f.w.StepSeconds(0.1);
        ExpectNear(boss.bullet[0]->transform().localPosition(), point0, 1e-3f, "card 0 stays on point 0");
    }
    ExpectNear(card4.localPosition(), point0, 0.05f, "card 4 stacked");
    // World position, since the thrown cards are compared with the ship and not with the ring.
    const Vector3 stack = card1.position();
    // From 10.1 s to 11.27 s, which is 0.25 s after the first card leaves at 11.02 s and before
    // card 1 follows at half a flight, 0.5 s.
    m.f.w.StepSeconds(11.02 + 0.25 - 10.1);
    // Card 0 is on its way, card 1 not yet.
    const Vector3 ship(2.0f, -4.0f, 0.0f);
    EXPECT_GT((boss.bullet[0]->transform().position() - stack).magnitude(), 0.05f);
    ExpectNear(card1.position(), stack, 1e-3f, "card 1 waits");
    m.f.w.StepSeconds(0.5);
    EXPECT_GT((card1.position() - stack).magnitude(), 0.05f) << "card 1 leaves half a flight later";
    m.f.w.StepSeconds(0.35);  // 1.1 s after the first throw
    ExpectNear(boss.bullet[0]->transform().position(), ship, 0.05f, "card 0 landed after 1 s");
    // Card 1 left 0.5 s after card 0 and so lands at about 1.5 s; at 1.1 s it is still on its way.
    EXPECT_GT((card1.position() - ship).magnitude(), 0.05f);
}

TEST(MiniBoss5, AReusedBossSpinsEachSawOnceAndGoesOnWithItsAlternation) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene::MiniBoss5);
    MiniBoss5& boss = m.Spawn<MiniBoss5>(prefab);
    m.f.w.StepSeconds(1.0);
    MiniBossFixture::Recycle(boss);
    MiniBoss5& again = m.Spawn<MiniBoss5>(prefab);
    ASSERT_EQ(&again, &boss);
    m.f.w.StepSeconds(1.0);
    // The first spawn took the value 1, and the count goes on over the recycle instead of starting
    // again.
    EXPECT_EQ(again.Chanle, 2) << "the card volley comes next";
    for (const auto& saw : again.luoicua) {
        // A second tween on the same saw would mean that the spin of the first spawn had been kept
        // and another added.
        EXPECT_EQ(Tweens::Pause(TweenId(saw->transform())), 1);
        Tweens::Play(TweenId(saw->transform()));
    }
}
