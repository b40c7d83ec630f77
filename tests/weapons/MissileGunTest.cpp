/*
 * Checks the missile gun, its homing missiles and a homing component that only turns its carrier.
 * Enemies are taken from the pool into the battle's five groups before a launch, because a missile
 * gathers its candidates when it is launched and afterwards only picks among them. Most tests set
 * the level directly and launch by hand, which keeps the gun's timers out of the counts; the
 * timing and charge tests switch the gun on and step the world. A returned missile gets its damage
 * restored by the pool, so values needed from a flight are read before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GunProbe.h"
#include "battle/GivePresentToIntroduce.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/Store.h"
#include "weapons/FindAndKillEnemy.h"
#include "weapons/Find_kill_fix.h"
#include "weapons/Overlap.h"
#include "weapons/ShootPlayer3_1.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr double kDt = 0.0065;  // no period here is a whole number of these frames
constexpr float kDegToRad = 3.14159265f / 180.0f;

// The battle with the ship low on the screen and enemies placed by hand into the five groups.
struct MissileFixture : ShotFixture {
    MissileFixture() { c->player->transform().SetPosition(Vector3(0.0f, -4.0f, 0.0f)); }

    ShootPlayer3_1& Gun3() const { return *c->game3_1; }
    // Sets the level for launches by hand, with the gun's own timers off.
    void Arm(int level) const { Gun3().heso = level; }

    // A member of group `g` at `at`, taken from the pool as the spawners take them; it survives hits.
    GameObject& Member(int g, const Vector3& at) {
        GameObject* enemy = &c->ParentOfEffect->parent()->Find("Templates/chickenDone")->gameObject();
        // The enemy is parented to the group's transform because the homing code finds its
        // candidates as children of the five groups.
        GameObject* copy = ObjectPool::Spawn(enemy, &c->groupenemy[g]->transform(), at, Quaternion::identity());
        // Set again in world space, so that the tests' coordinates hold whatever the group's own
        // transform is.
        copy->transform().SetPosition(at);
        // Enough health to outlast a hit, so that a target does not die in the middle of a test
        // that steers towards it.
        copy->GetComponent<Done_DestroyByContact>()->SetCurrentHealth(1.0e6f);
        return *copy;
    }

    // Launches one missile at `angle` and returns it.
    GameObject& Missile(int angle) {
        Gun3().Fire(angle);
        return *Gun3().dandich;
    }
    static FindAndKillEnemy& Homing(GameObject& missile) { return *missile.GetComponent<FindAndKillEnemy>(); }
    static Rigidbody2D& Body(GameObject& missile) { return *missile.GetComponent<Rigidbody2D>(); }

    // Recomputes the template's unscaled damage from its own fields, the value that the gun's
    // tables and the gift factor then multiply.
    float BaseDamage(GameObject& prefab) const {
        const Move_type0& hit = *prefab.GetComponent<Move_type0>();
        return Move_type0::Formula(hit.Sothutudan, hit.dame, hit.formFighter.get(), hit.formTranformer.get());
    }
};

}  // namespace

// The centre period falls by 0.01 per level from 0.26: 0.25 at level 1 and 0.18 at level 8. The
// power step fits as level 15, with 0.11. Missiles come in pairs up to level 7 and in fours from
// level 8.
TEST(MissileGun, LaunchesTwoMissilesBelowLevelEightFourFromItAndNoneAtZero) {
    struct Case {
        int level;
        int perVolley;
        double centre;
    };
    for (const Case& k : {Case{1, 2, 0.25}, Case{3, 2, 0.23}, Case{7, 2, 0.19}, Case{8, 4, 0.18},
                          Case{ShootPlayer3_1::kPowerLevel, 4, 0.11}}) {
        MissileFixture f;
        ShootPlayer3_1& gun = f.Gun3();
        gun.speed = 1.0f;  // centre shots outlive the run
        if (k.level == ShootPlayer3_1::kPowerLevel) gun.pow();
        else gun.congdan(k.level);
        std::vector<int> volleys;
        std::vector<double> centreTimes;
        int missiles = 0, centre = 0;
        double t = 0.0;
        while (t < 1.9) {  // within a missile's 2-s life
            f.w->Step(kDt);
            t += kDt;
            const int m = f.Out(*gun.dan), s = f.Out(*gun.dan1_1);
            // The rise within one frame is the size of the volley, so all its missiles have to
            // leave in the same frame. A missile going back to the pool would make a volley look
            // smaller, which is why the run stops before 2 s.
            if (m > missiles) volleys.push_back(m - missiles);
            if (s > centre) centreTimes.push_back(t);
            missiles = m;
            centre = s;
        }
        // Without this check, a gun that launched no missile at all would pass the loop below.
        ASSERT_FALSE(volleys.empty()) << "level " << k.level;
        for (int v : volleys) EXPECT_EQ(v, k.perVolley) << "level " << k.level;
        ASSERT_GE(centreTimes.size(), 3u);
        for (double gap : Gaps(centreTimes)) EXPECT_NEAR(gap, SeenPeriod(k.centre, kDt), kDt / 2) << "level " << k.level;
    }

    // Level 0 silences both the side missiles and the centre shots, not just one of them.
    MissileFixture f;
    f.Gun3().congdan(0);
    f.w.StepSeconds(2.0);
    EXPECT_EQ(f.Out(*f.Gun3().dan), 0);
    EXPECT_EQ(f.Out(*f.Gun3().dan1_1), 0);
}

TEST(MissileGun, MissilesLeaveTheirMountsAtTheirAnglesWithTheLevelsDamage) {
    MissileFixture f;
    ShootPlayer3_1& gun = f.Gun3();
    GivePresentToIntroduce::Current->DameGivePresentToIntroduce[3] = 1.6f;
    f.Arm(9);
    // Differs from 1 so that a missing screen factor would show in the scale.
    gun.TileManHinh = 1.25f;
    const float base = f.BaseDamage(*gun.dan);
    struct Case {
        int angle;
        Transform* mount;
    };
    // The sign and size of the angle choose the mount: 30 and -30 leave from the right pair, 150
    // and -150 from the left pair.
    for (const Case& k : {Case{30, gun.right1.get()}, Case{150, gun.left1.get()}, Case{-30, gun.right2.get()},
                          Case{-150, gun.left2.get()}}) {
        GameObject& missile = f.Missile(k.angle);
        EXPECT_NEAR((missile.transform().position() - k.mount->position()).magnitude(), 0.0f, 1e-4f) << k.angle;
        EXPECT_EQ(MissileFixture::Homing(missile).gocbay, k.angle);
        EXPECT_NEAR(missile.transform().localScale().x, 1.25f, 1e-5f);
        // Table entries count in tenths: an entry of 20 with the 1.6 gift would give 20 * 1.6 /
        // 10, or 3.2 times the base.
        EXPECT_NEAR(ShotFixture::Hit(missile).damemage, base * gun.Dame[9] * 1.6f / 10.0f, 1e-3f) << k.angle;
    }

    // With nothing to chase, each heads off along its launch angle first: -150 goes down-left.
    f.w.Step();
    for (GameObject* missile : ObjectPool::GetSpawned(gun.dan.get())) {
        const int g = MissileFixture::Homing(*missile).gocbay;
        // Launch angles run counter-clockwise from the positive x axis, unlike a straight shot's
        // goc, where 0 is up. At speed 15, -150 degrees gives a velocity of about (-13, -7.5).
        const Vector2 v = MissileFixture::Body(*missile).velocity();
        EXPECT_NEAR(v.x, 15.0f * std::cos(g * kDegToRad), 1e-3f) << g;
        EXPECT_NEAR(v.y, 15.0f * std::sin(g * kDegToRad), 1e-3f) << g;
    }
    GameObject& downLeft = f.Missile(-150);
    const Vector3 from = downLeft.transform().position();
    // Four frames at speed 15 cover 1 unit, which would be about (-0.87, -0.5) on a straight line.
    // The limits are looser because the missile already starts to turn towards the top.
    f.w.Step(4);
    EXPECT_LT(downLeft.transform().position().x, from.x - 0.5f);
    EXPECT_LT(downLeft.transform().position().y, from.y - 0.2f);
}

// The launches that no step of the gun uses, offered to other wiring.
TEST(MissileGun, TheSpareLaunchesFireTheirMounts) {
    MissileFixture f;
    ShootPlayer3_1& gun = f.Gun3();
    struct Case {
        int level;
        void (ShootPlayer3_1::*launch)();
        int missiles;
    };
    // FireSides follows the level, with 2 missiles at 7 and 4 at 8, while FireAllSides gives 4
    // even at level 1. FireFromMid has to stay the last case, because the check after the loop
    // reads its missile from dandich.
    for (const Case& k : {Case{7, &ShootPlayer3_1::FireSides, 2}, Case{8, &ShootPlayer3_1::FireSides, 4},
                          Case{1, &ShootPlayer3_1::FireAllSides, 4}, Case{1, &ShootPlayer3_1::FireFromMid, 1}}) {
        ObjectPool::RecycleAll(gun.dan.get());
        f.Arm(k.level);
        (gun.*k.launch)();
        EXPECT_EQ(f.Out(*gun.dan), k.missiles) << "level " << k.level;
    }
    // From the centre mount, keeping whatever angle the copy had.
    GameObject& fromMid = *gun.dandich;
    EXPECT_NEAR((fromMid.transform().position() - gun.mid->position()).magnitude(), 0.0f, 1e-4f);
}

// Here goc 0 means straight up. The damage uses the centre shots' own table, DameMid, again in
// tenths.
TEST(MissileGun, CentreShotsFlyStraightUpFromTheMidMount) {
    MissileFixture f;
    ShootPlayer3_1& gun = f.Gun3();
    f.Arm(4);
    gun.TileManHinh = 1.25f;
    const float base = f.BaseDamage(*gun.dan1_1);
    gun.FireMid2();
    const std::vector<FiredShot> shots = Fired(*gun.dan1_1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR((shots[0].at - gun.mid->position()).magnitude(), 0.0f, 1e-4f);
    const Move& mover = *shots[0].object->GetComponent<Move>();
    EXPECT_EQ(mover.goc, 0.0f);
    EXPECT_EQ(mover.speed, gun.speed);
    EXPECT_NEAR(shots[0].object->transform().localScale().x, 1.25f, 1e-5f);
    EXPECT_NEAR(ShotFixture::Hit(*shots[0].object).damemage, base * gun.DameMid[4] / 10.0f, 1e-3f);
}

// The nearest enemy is chosen first and only then tested against the box. If it lies outside, the
// missile makes for the top centre at (0, 10) and does not fall back to the next nearest.
TEST(HomingMissile, ChasesTheNearestLiveEnemyInsideTheBox) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, Vector3>> members;  // group, place
        int chased;                                     // index into members, -1: the top centre
    };
    // In the tie, both enemies are equally far from a missile at x = 0, and group 0 wins although
    // its enemy was spawned second. In the third case the enemy at x = 3.1 is nearer than the one
    // at (0, 2), so nobody is chased; x = 3.0 still counts as inside.
    const std::vector<Case> cases = {
        {"nearest", {{0, {2.0f, 2.0f, 0}}, {3, {-0.5f, -2.0f, 0}}}, 1},
        {"a tie goes to the earlier group", {{1, {1.0f, -1.0f, 0}}, {0, {-1.0f, -1.0f, 0}}}, 1},
        {"the nearest just outside the box", {{0, {3.1f, -3.0f, 0}}, {1, {0.0f, 2.0f, 0}}}, -1},
        {"on the box's border", {{2, {3.0f, -3.0f, 0}}}, 0},
        {"nobody", {}, -1},
    };
    for (const Case& k : cases) {
        MissileFixture f;
        // The 30-degree mount at x = 0, so the tie is exact.
        f.c->player->transform().SetPosition(Vector3(-f.Gun3().right1->localPosition().x, -4.0f, 0.0f));
        std::vector<GameObject*> members;
        for (const auto& [g, at] : k.members) members.push_back(&f.Member(g, at));
        // The enemies have to be in their groups by now, since the launch below gathers the
        // candidates.
        f.Arm(1);
        GameObject& missile = f.Missile(30);
        f.w.Step();
        FindAndKillEnemy& homing = MissileFixture::Homing(missile);
        const Vector3 p = missile.transform().position();
        const Vector2 aim = k.chased < 0 ? Vector2(0.0f, 10.0f)
                                         : Vector2(members[k.chased]->transform().position().x,
                                                   members[k.chased]->transform().position().y);
        // point2Target runs from the target to the missile, so the expected vector points away
        // from the aim; it has length 1.
        const Vector2 away = (Vector2(p.x, p.y) - aim).normalized();
        EXPECT_NEAR(homing.point2Target.x, away.x, 1e-3f) << k.what;
        EXPECT_NEAR(homing.point2Target.y, away.y, 1e-3f) << k.what;
        // The count covers all gathered members, including those outside the box.
        EXPECT_EQ(homing.tong, static_cast<int>(k.members.size())) << k.what;
        EXPECT_EQ(homing.a, !k.members.empty()) << k.what;
    }
}

// The target is chosen anew each frame, but from the list made at launch: dead members drop out
// and newcomers do not get in.
TEST(HomingMissile, ANearestEnemyKilledInFlightGivesWayToTheNextLiveOne) {
    MissileFixture f;
    GameObject& near = f.Member(0, Vector3(-1.0f, -1.0f, 0.0f));
    GameObject& far = f.Member(1, Vector3(1.5f, 2.0f, 0.0f));
    f.Arm(1);
    GameObject& missile = f.Missile(150);
    f.w.Step();
    FindAndKillEnemy& homing = MissileFixture::Homing(missile);
    EXPECT_EQ(homing.closest.get(), &near);

    // Killed members go back to the pool, where their handles still read.
    ObjectPool::Recycle(&near);
    // A recycled enemy is not destroyed, so its handle still tests true. A check for a null handle
    // is therefore not enough to tell that a candidate is dead.
    ASSERT_TRUE(homing.enemy[0]);
    f.w.Step();
    EXPECT_EQ(homing.closest.get(), &far);

    // With the last one gone too, the missile makes for the top centre.
    ObjectPool::Recycle(&far);
    f.w.Step();
    const Vector3 p = missile.transform().position();
    const Vector2 away = (Vector2(p.x, p.y) - Vector2(0.0f, 10.0f)).normalized();
    EXPECT_NEAR(homing.point2Target.x, away.x, 1e-3f);
    EXPECT_NEAR(homing.point2Target.y, away.y, 1e-3f);

    // Members arriving after the launch are not its candidates.
    GameObject& late = f.Member(2, Vector3(p.x + 0.5f, p.y, 0.0f));
    f.w.Step();
    EXPECT_NE(homing.closest.get(), &late);
}

// A whole flight: the loop ends when the missile goes back to the pool. Ending before 2 s rules
// out the missile's own time limit, and the drop in health shows a single hit at full damage.
TEST(HomingMissile, SteersOntoAnEnemyAndHitsIt) {
    MissileFixture f;
    GameObject& enemy = f.Member(0, Vector3(-1.5f, 1.5f, 0.0f));
    Done_DestroyByContact& health = *enemy.GetComponent<Done_DestroyByContact>();
    health.SetCurrentHealth(1000.0f);
    const float before = health.GetCurrentHealth();
    f.Arm(5);
    GameObject& missile = f.Missile(150);  // up-left: far off a straight line to it
    // Read before the flight, because the return to the pool puts the damage back to the unscaled
    // value.
    const float damage = ShotFixture::Hit(missile).damemage;
    double t = 0.0;
    while (ObjectPool::IsSpawned(&missile) && t < 2.0) {
        f.w.Step();
        t += 1.0 / 60.0;
    }
    EXPECT_LT(t, 2.0) << "the missile never reached it";
    EXPECT_NEAR(health.GetCurrentHealth(), before - damage, 1e-2f);
}

// The 2-s limit returns a missile through the pool like a hit does: the next launch scales the
// formula's damage again, not the last flight's.
TEST(HomingMissile, ReturnsAfterTwoSecondsWithItsDamageRestored) {
    MissileFixture f;
    ShootPlayer3_1& gun = f.Gun3();
    f.Arm(6);
    const float base = f.BaseDamage(*gun.dan);
    const float launched = base * gun.Dame[6] / 10.0f;
    GameObject& missile = f.Missile(30);
    // Slow enough that leaving the screen cannot end the flight before the time limit does.
    MissileFixture::Homing(missile).velo = 0.2f;  // stays on the screen
    f.w.StepSeconds(1.9);
    ASSERT_TRUE(ObjectPool::IsSpawned(&missile));
    // The total is now 2.05 s, just past the limit; at 1.9 s the missile was still out.
    f.w.StepSeconds(0.15);
    EXPECT_FALSE(ObjectPool::IsSpawned(&missile));
    EXPECT_NEAR(ShotFixture::Hit(missile).damemage, base, 1e-3f);
    // Without the restored base the factor would pile up on a reused copy: an entry of 20 would
    // give 2, 4 and 8 times the base instead of 2 each time.
    for (int i = 0; i < 3; ++i) {
        GameObject& next = f.Missile(150);
        EXPECT_NEAR(ShotFixture::Hit(next).damemage, launched, 1e-3f);
        ObjectPool::Recycle(&next);
    }
}

// The groups are read in order, so the last child of the last group is the one left out. It is
// ignored although it is the closest of all.
TEST(HomingMissile, TakesTheFirstFiveHundredMembersAndSaysSoOnce) {
    MissileFixture f;
    for (int i = 0; i < FindAndKillEnemy::kCandidates; ++i) {
        // Spread evenly, 100 per group, which fills the list of 500 exactly before the extra one
        // is added.
        GameObject& o = f.w.Create("member", &f.c->groupenemy[i % 5]->transform());
        o.transform().SetPosition(Vector3(-2.5f, 5.0f, 0.0f));
    }
    // The one past the list's room sits right by the launch mount.
    GameObject& extra = f.w.Create("extra", &f.c->groupenemy[4]->transform());
    extra.transform().SetPosition(f.Gun3().right1->position() + Vector3(0.3f, 0.0f, 0.0f));
    f.Arm(1);
    f.w.ClearLog();
    GameObject& first = f.Missile(30);
    GameObject& second = f.Missile(150);
    f.w.Step();
    for (GameObject* missile : {&first, &second}) {
        FindAndKillEnemy& homing = MissileFixture::Homing(*missile);
        EXPECT_EQ(homing.tong, FindAndKillEnemy::kCandidates);
        // The group's own count still includes the extra member, 100 + 1, while the total is cut
        // at 500.
        EXPECT_EQ(homing.soluong[4], 101);
        EXPECT_NE(homing.closest.get(), &extra);
    }
    EXPECT_EQ(f.w.LogCount("more than the 500 its list holds"), 1) << f.w.LogText();
}

// Damage is read at each launch but FireRateNext only by the running timer, so the test needs both
// the launches by hand and the second of stepping.
TEST(MissileGun, ALevelPastItsTablesReadsTheLastEntriesAndSaysSoOncePerTable) {
    MissileFixture f;
    ShootPlayer3_1& gun = f.Gun3();
    const float base = f.BaseDamage(*gun.dan);
    f.w.ClearLog();
    gun.congdan(18);
    for (int i = 0; i < 3; ++i) {
        GameObject& missile = f.Missile(30);
        EXPECT_NEAR(ShotFixture::Hit(missile).damemage, base * gun.Dame.back() / 10.0f, 1e-3f);
        gun.FireMid2();
    }
    f.w.StepSeconds(1.0);
    // The three missiles launched by hand are still within their 2 s, so anything above 3 came
    // from the timer.
    EXPECT_GT(f.Out(*gun.dan), 3) << "the side missiles keep coming at the last period";
    // The space after each name matters: without it, "table Dame" would also match the message
    // about DameMid.
    for (const char* table : {"table Dame ", "table DameMid ", "table FireRateNext "})
        EXPECT_EQ(f.w.LogCount(table), 1) << table << "\n" << f.w.LogText();
}

// One charge cycle takes 10 s: nothing for 5 s, then a visible charge for 5 s, then the shot.
// Turning the gun off during the charge releases the shot early.
TEST(MissileGun, TheSkinsChargedShotAndItsReleaseWhenTurnedOff) {
    MissileFixture f;
    // The skin's setting is written before congdan(), after which isSkin is expected to be set.
    // The last part likewise deletes it before calling congdan() again.
    Store::SetInt("mactype3", 1);
    ShootPlayer3_1& gun = f.Gun3();
    gun.congdan(0);  // the charge comes even at level 0
    ASSERT_TRUE(gun.isSkin);
    f.w.StepSeconds(5.1);
    ASSERT_TRUE(gun.Tukhi->activeSelf()) << "a charge started after 5 s";
    EXPECT_EQ(f.Out(*gun.dan2), 0);
    f.w.StepSeconds(5.0);
    ASSERT_EQ(f.Out(*gun.dan2), 1) << "the first charged shot leaves at 10 s";
    EXPECT_EQ(f.Out(*gun.dan), 0);
    EXPECT_EQ(f.Out(*gun.dan1_1), 0);
    GameObject& first = *gun.dandich2;
    // The charged shot's damage fits 10 per level: 0 at level 0 here and 60 at level 6 further
    // down.
    EXPECT_EQ(first.GetComponent<Overlap>()->dame, 0.0f);
    EXPECT_EQ(first.GetComponent<Move>()->speed, 4.0f);

    // Turned off in the middle of a charge, the charged shot leaves at once, at scale 1.
    ObjectPool::RecycleAll(gun.dan2.get());
    gun.congdan(6);
    // Set so that the early release can be told apart: that shot leaves at scale 1, not at 1.25.
    gun.TileManHinh = 1.25f;
    f.w.StepSeconds(2.0);
    ASSERT_GT(gun.Tukhi->transform().localScale().x, 0.0f);
    gun.TurnOffFire();
    ASSERT_EQ(f.Out(*gun.dan2), 1);
    GameObject& released = *gun.dandich2;
    EXPECT_NEAR((released.transform().position() - gun.mid->position()).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(released.transform().localScale().x, 1.0f);
    EXPECT_EQ(released.GetComponent<Overlap>()->dame, 60.0f);
    EXPECT_EQ(gun.Tukhi->transform().localScale().x, 0.0f);
    f.w.StepSeconds(6.0);
    // At most one rather than exactly one, since the released shot may itself have gone back to
    // the pool during these 6 s.
    EXPECT_LE(f.Out(*gun.dan2), 1) << "no more charges once off";

    // Without the skin there is no charge at all.
    Store::DeleteKey("mactype3");
    gun.congdan(3);
    ObjectPool::RecycleAll(gun.dan2.get());
    // One second longer than the full cycle, so a charge started by mistake would have fired.
    f.w.StepSeconds(11.0);
    EXPECT_EQ(f.Out(*gun.dan2), 0);
}

// The turning-only homing has no carrier in the game; here one flies up on its own body.
TEST(TurningHoming, TurnsTowardsTheNearestLiveEnemyAndLeavesTheFlightAlone) {
    MissileFixture f;
    // Both enemies are placed before the component is added, as it gathers its candidates when it
    // is enabled.
    GameObject& right = f.Member(0, Vector3(1.0f, 1.0f, 0.0f));
    GameObject& left = f.Member(1, Vector3(-2.0f, 2.0f, 0.0f));
    GameObject& carrier = f.w.Create("turner");
    carrier.transform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    auto& body = carrier.AddComponent<Rigidbody2D>();
    // With no gravity, the small upward velocity set below can change only if the component
    // touches it.
    body.SetGravityScale(0.0f);
    auto& fix = carrier.AddComponent<Find_kill_fix>();
    fix.gocbay = 90;  // heads along its up axis
    body.SetVelocity(Vector2(0.0f, 0.01f));
    f.w.Step();
    EXPECT_EQ(fix.tong, 2);
    EXPECT_EQ(fix.closest.get(), &right);
    // The turn rate is 500 times the sine of the angle between heading and target. Up against the
    // direction to (1, 1) is 45 degrees, so about -354 degrees per second; negative is clockwise.
    EXPECT_NEAR(body.angularVelocity(), -500.0f * std::sqrt(0.5f), 5.0f) << "right of it: a clockwise turn";
    EXPECT_NEAR(body.velocity().y, 0.01f, 1e-4f) << "it sets no velocity";

    ObjectPool::Recycle(&right);
    f.w.Step();
    EXPECT_EQ(fix.closest.get(), &left);
    EXPECT_GT(body.angularVelocity(), 0.0f) << "left of it: counter-clockwise";

    // At x = -3.5 the only live enemy is outside the box. Unlike the missile, this component has
    // no point to fall back on, so the turn rate becomes 0 instead of keeping its last value.
    left.transform().SetPosition(Vector3(-3.5f, 1.0f, 0.0f));
    f.w.Step();
    EXPECT_EQ(body.angularVelocity(), 0.0f) << "outside the box: no turn";
    ObjectPool::Recycle(&left);
    f.w.Step();
    EXPECT_EQ(body.angularVelocity(), 0.0f);
}

// Ninety members make 18 per group, ten more than the list holds in all. Neither count needs a
// frame, because the members are gathered on enabling.
TEST(TurningHoming, TakesTheFirstEightyMembersAndSaysSoOnce) {
    MissileFixture f;
    for (int i = 0; i < 90; ++i) f.w.Create("member", &f.c->groupenemy[i % 5]->transform());
    f.w.ClearLog();
    GameObject& carrier = f.w.Create("turner");
    carrier.AddComponent<Rigidbody2D>();
    Find_kill_fix& fix = carrier.AddComponent<Find_kill_fix>();
    EXPECT_EQ(fix.tong, Find_kill_fix::kCandidates);
    // Enabling again gathers again from zero: the total stays at 80 and does not grow to 160, and
    // the message is not repeated.
    carrier.SetActive(false);
    carrier.SetActive(true);
    EXPECT_EQ(fix.tong, Find_kill_fix::kCandidates);
    EXPECT_EQ(fix.soluong[0], 18);
    EXPECT_EQ(f.w.LogCount("more than the 80 its list holds"), 1) << f.w.LogText();
}
