/*
 * Follows a player's shot from its spawn to its return to the pool, then covers the helpers that
 * split, recycle and draw. ShotFixture supplies the template, its pool and the targets. A shot's
 * damage is worked out from store keys, so a test writes those before it spawns the shot. Copies
 * are used again, and several tests check that nothing of one flight, such as a gun's factor, a
 * skin's factor or a pending recycle, carries into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ShotFixture.h"
#include "foundation/CameraShake.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "platform/store/Store.h"
#include "platform/render/LineRenderer.h"
#include "weapons/ControlLineRender.h"
#include "weapons/InstantiateAnotherBullet.h"
#include "weapons/SetKichthuoc.h"
#include "weapons/Overlap.h"
#include "weapons/RecycleAfterTime.h"

using namespace platform;
using testing_support::ShotFixture;

namespace {

// power 10 × factor 0.7 × template 1 × (no transformer 0 + VIP 1).
constexpr float kShotDamage = 7.0f;
// Away from the templates, so a copy that read its template's children would miss.
const Vector3 kAt(1.0f, -1.0f, 0.0f);

}  // namespace

TEST(PlayerBullet, LivesUntilItHasRisenItsSettersDistance) {
    struct Case {
        float goc;
        bool longForm;
        float seconds;
    };
    // The lifetime is the rise divided by the upward speed: 9 units for the short form and 10 for
    // the long one, at speed 10. At 60 degrees half the speed points up, so 0.9 s becomes 9 / (10
    // × 0.5) = 1.8 s. At 120 degrees the cosine is negative, and so is the lifetime.
    for (const Case& k : {Case{0, false, 0.9f}, Case{0, true, 1.0f}, Case{60, false, 1.8f}, Case{60, true, 2.0f},
                          Case{120, false, -1.8f}}) {
        ShotFixture f;
        GameObject& shot = f.Shot(Vector3(0, -4, 0));
        Move& mover = *shot.GetComponent<Move>();
        if (k.longForm) mover.SetGocSpeed(k.goc, 10.0f, 0.0f, 1.0f, 0.0f);
        else mover.SetGocSpeed(k.goc, 10.0f);
        EXPECT_NEAR(ShotFixture::Hit(shot).OldTimeToLive, k.seconds, 1e-4f) << k.goc << " " << k.longForm;
    }

    // Straight up, it flies its speed and is gone once its time is up.
    ShotFixture f;
    GameObject& shot = f.Shot(Vector3(0, -4, 0), 0.0f, 10.0f);
    // At speed 10, half a second lifts it from -4 to 1. The next 0.45 s make 0.95 s in all, just
    // past the 0.9 s it lives.
    f.w.StepSeconds(0.5);
    EXPECT_NEAR(shot.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(shot.transform().position().x, 0.0f, 1e-4f);
    f.w.StepSeconds(0.45);
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(f.Out(f.ShotTemplate()), 0);
}

TEST(PlayerBullet, HurtsOnlyTheEnemyNearestItsHead) {
    ShotFixture f;
    GameObject& shot = f.Shot(kAt);
    Move_type0& hit = ShotFixture::Hit(shot);
    // Read before the step, while the shot is still in place. Both targets lie along its body, a
    // quarter and three quarters of the way from head to tail.
    const Vector3 head = hit.dau->position(), tail = hit.cuoi->position();
    Done_DestroyByContact* nearHead = f.Target(head + (tail - head) * 0.25f);
    Done_DestroyByContact* nearTail = f.Target(head + (tail - head) * 0.75f);
    f.w.Step();
    EXPECT_FLOAT_EQ(nearHead->currentHealth, 1000.0f - kShotDamage);
    EXPECT_FLOAT_EQ(nearTail->currentHealth, 1000.0f);
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(f.Out(*hit.hieuungvacham), 1) << "one spark";
}

TEST(PlayerBullet, FliesOnThroughAColliderWithoutHealth) {
    ShotFixture f;
    GameObject& shot = f.Shot(kAt);
    // The target has no health component. The touch still sets vacham, but it neither ends the
    // flight nor leaves a spark.
    f.Target(shot.transform().position(), false);
    f.w.Step(3);
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_TRUE(ShotFixture::Hit(shot).vacham);
    EXPECT_EQ(f.Out(*ShotFixture::Hit(shot).hieuungvacham), 0);
}

TEST(PlayerBullet, DealsNothingInTheFrameItsLifetimeEnds) {
    ShotFixture f;
    GameObject& shot = f.Shot(kAt);
    // Shorter than one frame, so the lifetime and the hit fall due in the same step and the
    // lifetime has to win.
    ShotFixture::Hit(shot).Settime(0.001f);
    Done_DestroyByContact* enemy = f.Target(shot.transform().position());
    f.w.Step();
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_FLOAT_EQ(enemy->currentHealth, 1000.0f);
}

TEST(PlayerBullet, SplashHurtsTheEnemyHitTwiceAndEveryOtherInItsRadiusOnce) {
    ShotFixture f;
    auto& camera = f.w.Create("Camera").AddComponent<CameraShake>();
    GameObject& splashing = Clone(f.ShotTemplate());
    auto& splash = splashing.AddComponent<Overlap>();
    splash.colliderMask = scene::layers::kShotTargets;
    splash.bankinh = 1.0f;
    splash.SucManh = 2.0f;
    splash.thoiGian = 0.5f;
    splash.hieuungvacham = ShotFixture::Hit(f.ShotTemplate()).hieuungvacham;
    ObjectPool::CreatePool(&splashing, 2);
    // An owned transformer raises the shot's damage but not the splash's.
    Store::SetInt("Transfomer0", 1);

    GameObject& shot = f.Shot(kAt, 0.0f, 0.0f, &splashing);
    // With a radius of 1, the targets 0.1 and 0.7 away are caught and the one 2 away is not. The
    // first loses 8.4 to the shot and 7 to the splash, leaving 984.6; the second loses the 7
    // alone.
    Done_DestroyByContact* hit = f.Target(kAt + Vector3(0, 0.1f, 0));
    Done_DestroyByContact* near = f.Target(kAt + Vector3(0.7f, 0, 0));
    Done_DestroyByContact* far = f.Target(kAt + Vector3(2.0f, 0, 0));
    f.w.Step();
    const float shotDamage = 10 * 0.7f * (0.2f + 1.0f), splashDamage = 10 * 0.7f;
    EXPECT_NEAR(hit->currentHealth, 1000.0f - shotDamage - splashDamage, 1e-3f);
    EXPECT_NEAR(near->currentHealth, 1000.0f - splashDamage, 1e-3f);
    EXPECT_FLOAT_EQ(far->currentHealth, 1000.0f);
    EXPECT_FALSE(shot.activeSelf());
    // The splash's SucManh and thoiGian end up as the strength and length of the camera shake.
    EXPECT_FLOAT_EQ(camera.startAmount, 2.0f);
    EXPECT_FLOAT_EQ(camera.startDuration, 0.5f);
}

TEST(PlayerBullet, DamageFollowsTheStoredFactors) {
    // The transformer's bonus and the VIP factor are added, not multiplied: 0.2 + 1.2 gives 140,
    // where a product would give 144. A transformer level without ownership counts for nothing. A
    // VIP level of 99 is read as 10, and -3 as 0.
    struct Case {
        int transformerOwned, transformerLevel, vip;
        float damage;
    };
    // A damaged VIP level takes the nearest table entry instead of taking the damage away.
    for (const Case& k : {Case{0, 3, 0, 100}, Case{1, 0, 0, 120}, Case{1, 2, 0, 130}, Case{0, 0, 10, 120},
                          Case{1, 0, 10, 140}, Case{0, 0, 99, 120}, Case{0, 0, -3, 100}}) {
        ShotFixture f;
        Store::SetInt("power0", 100);
        Store::SetFloat("hesodame0", 1.0f);
        Store::SetInt("Transfomer0", k.transformerOwned);
        Store::SetInt("UpgradeTransform0", k.transformerLevel);
        Store::SetInt("currentVip", k.vip);
        GameObject& shot = f.Shot(kAt);
        EXPECT_NEAR(ShotFixture::Hit(shot).damemage, k.damage, 1e-3f)
            << k.transformerOwned << " " << k.transformerLevel << " " << k.vip;
        EXPECT_EQ(f.w.LogContains("VIP: stored level"), k.vip < 0 || k.vip > 10) << k.vip;
    }
}

// A gun multiplies a fresh copy's damage once; however the copy comes back, its next flight
// starts from the formula's value again, with its trail off.
TEST(PlayerBullet, AGunFactorAppliesOncePerFlightWhateverReturnedTheCopy) {
    enum class Return { Hit, Lifetime, Remover, Pool };
    for (Return how : {Return::Hit, Return::Lifetime, Return::Remover, Return::Pool}) {
        ShotFixture f;
        // The remover case starts high and climbs 6 × 0.2 = 1.2 units, from 5.2 to 6.4, long
        // before its lifetime ends. The other cases stand still, so only the arranged cause
        // returns them.
        GameObject& shot = f.Shot(Vector3(1.0f, how == Return::Remover ? 5.2f : -1.0f, 0), 0.0f,
                                  how == Return::Remover ? 6.0f : 0.0f);
        Move_type0& hit = ShotFixture::Hit(shot);
        hit.damemage *= 2.0f;
        switch (how) {
            case Return::Hit: f.Target(shot.transform().position()); break;
            case Return::Lifetime: hit.Settime(0.001f); break;
            case Return::Remover: break;
            case Return::Pool: ObjectPool::Recycle(&shot); break;
        }
        f.w.StepSeconds(0.2);
        ASSERT_FALSE(shot.activeSelf()) << static_cast<int>(how);
        // Read while the copy lies in the pool, so the doubled 14 has to be back at 7 on the
        // return, not at the next spawn.
        EXPECT_FLOAT_EQ(hit.damemage, kShotDamage) << static_cast<int>(how);
        EXPECT_FALSE(hit.thistrai->enabled()) << static_cast<int>(how);
        EXPECT_EQ(f.Out(f.ShotTemplate()), 0) << static_cast<int>(how);
    }
}

TEST(PlayerBullet, ABrokenStoredFactorDealsNothingAndIsReportedOnce) {
    ShotFixture f;
    // A NaN subtracted from health would make the health NaN and every later less-than or equality
    // test on it false. Two shots are fired to show that the report is not repeated.
    Store::SetFloat("hesodame0", std::numeric_limits<float>::quiet_NaN());
    Done_DestroyByContact* enemy = f.Target(kAt + Vector3(0, 0.1f, 0));
    f.Shot(kAt);
    f.w.Step();
    f.Shot(kAt);
    f.w.Step();
    EXPECT_FLOAT_EQ(enemy->currentHealth, 1000.0f);
    EXPECT_EQ(f.w.LogCount("damage of fighter 0 is not a number"), 1) << f.w.LogText();
}

TEST(PlayerBullet, AWornSkinRaisesEachFlightOnce) {
    ShotFixture f;
    Store::SetInt("mactype0", 1);
    // The skin's 1.2 must start from 7 each time, giving 8.4. Applied to the last flight's value
    // it would give 10.08 and then 12.096.
    for (int flight = 0; flight < 3; ++flight) {
        GameObject& shot = f.Shot(kAt);
        EXPECT_FLOAT_EQ(ShotFixture::Hit(shot).damemage, kShotDamage * 1.2f) << flight;
        ObjectPool::Recycle(&shot);
    }
}

TEST(BulletSplit, FansQuarterStrengthCopiesAroundTheCircle) {
    struct Case {
        int asked, made, step;
    };
    // The step is 360 divided by the count in whole degrees: 7 copies stand 51 apart, and the last
    // gap is 54. A request above 30 is held to 30, and a request for 0 makes none.
    for (const Case& k : {Case{3, 3, 120}, Case{7, 7, 51}, Case{0, 0, 0}, Case{31, 30, 12}}) {
        ShotFixture f;
        auto& split = f.w.Create("Split").AddComponent<InstantiateAnotherBullet>();
        split.another = &f.ShotTemplate();
        split.InstantiateBullet(k.asked);
        const std::vector<GameObject*> copies = ObjectPool::GetSpawned(&f.ShotTemplate());
        ASSERT_EQ(static_cast<int>(copies.size()), k.made) << k.asked;
        std::vector<float> angles;
        for (GameObject* copy : copies) {
            angles.push_back(copy->transform().eulerAngles().z);
            EXPECT_FLOAT_EQ(ShotFixture::Hit(*copy).damemage, kShotDamage / 4) << k.asked;
            EXPECT_EQ(copy->transform().parent(), f.c->ParentOfBuletPlayer.get());
        }
        // Sorted so that the check does not depend on the order in which the pool lists its
        // copies.
        std::sort(angles.begin(), angles.end());
        for (int i = 0; i < k.made; ++i) EXPECT_NEAR(angles[i], static_cast<float>(k.step * i), 1e-3f) << k.asked;
        EXPECT_EQ(f.w.LogContains("31 copies asked"), k.asked > 30);
    }
}

// A copy returned early and spawned again keeps its whole new life.
TEST(RecyclingHelpers, AnEarlierLifesRecycleCallIsCancelled) {
    ShotFixture f;
    GameObject& effect = f.w.Create("Effect");
    effect.SetActive(false);
    effect.AddComponent<RecycleAfterTime>().time = 0.3f;
    // The pool holds one copy, so the second spawn reuses the first object, along with any recycle
    // call still pending on it.
    ObjectPool::CreatePool(&effect, 1);
    GameObject* first = ObjectPool::Spawn(&effect, Vector3(0, 0, 0));
    f.w.StepSeconds(0.1);
    ObjectPool::Recycle(first);
    f.w.StepSeconds(0.1);
    GameObject* second = ObjectPool::Spawn(&effect, Vector3(0, 0, 0));
    ASSERT_EQ(second, first);
    // The first life would have ended at 0.3 s. This step reaches 0.4 s, only 0.2 s into the
    // second life, which runs until 0.5 s.
    f.w.StepSeconds(0.2);  // past the first life's end
    EXPECT_TRUE(second->activeSelf());
    f.w.StepSeconds(0.15);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(ObjectPool::CountPooled(&effect), 1);
}

// A pooled copy's line follows the copy's own end points, and a beam's visual stretches to its
// marker by the screen factor.
TEST(LineHelpers, CopiesDrawBetweenTheirOwnPoints) {
    ShotFixture f;
    GameObject& line = f.w.Create("Line");
    line.SetActive(false);
    auto& renderer = line.AddComponent<LineRenderer>();
    renderer.SetPositionCount(2);
    auto& control = line.AddComponent<ControlLineRender>();
    GameObject& head = f.w.Create("dau", &line.transform());
    head.transform().SetLocalPosition(Vector3(0, 1, 0));
    control.dau = &head.transform();
    control.cuoi = &line.transform();
    ObjectPool::CreatePool(&line, 1);
    GameObject* copy = ObjectPool::Spawn(&line, Vector3(2, -1, 0));
    f.w.Step(2);
    const LineRenderer& drawn = *copy->GetComponent<LineRenderer>();
    // The copy stands at (2, -1), so its head is at y = -1 + 1 = 0 and is drawn as point 1. With
    // the template's points it would read x = 0 and y = 1.
    EXPECT_NEAR(drawn.GetPosition(0).x, 2.0f, 1e-4f);
    EXPECT_NEAR(drawn.GetPosition(1).y, 0.0f, 1e-4f);

    const float factor = Done_GameController::heSoTiLeManHinh;
    GameObject& beam = f.w.Create("Beam");
    auto& stretch = beam.AddComponent<SetKichthuoc>();
    GameObject& visual = f.w.Create("Line", &beam.transform());
    visual.AddComponent<LineRenderer>().SetPositionCount(2);
    GameObject& body = f.w.Create("Body", &beam.transform());
    body.transform().SetLocalScale(Vector3(0.5f, 1, 1));
    GameObject& top = f.w.Create("Top");
    top.transform().SetPosition(Vector3(0, 3, 0));
    stretch.top = &top.transform();
    f.w.Step(2);
    // The marker is 3 above the beam, which makes 3 × 130 = 390 divided by the screen factor. The
    // line takes it as a negative z; the body takes it divided by 69.47 as its z scale and keeps
    // its own x.
    EXPECT_NEAR(visual.GetComponent<LineRenderer>()->GetPosition(1).z, -3.0f * 130.0f / factor, 1e-2f);
    EXPECT_NEAR(body.transform().localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(body.transform().localScale().z, 3.0f * 130.0f / 69.47f / factor, 1e-3f);
}
