/*
 * Drives four extra weapons and the beam visual inside a small simulated battle and checks what
 * they put into the world. The two guns are built by hand from inactive templates and a container
 * object; the tests fire them directly or step the world, then read the container's children as
 * the shots fired. The bullet ring, the sine shot and the beam are checked on bare objects in the
 * same way. A fixture serves one scenario, so counts of children start from zero; within a test
 * the steps add up, and later expectations depend on the time already passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BattleFixture.h"
#include "battle/MoveInLine.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/BeamVisual3D.h"
#include "weapons/DestroyAfterTime.h"
#include "weapons/Setposition.h"
#include "weapons/Shoot_Player1.h"
#include "weapons/Shoot_Player4.h"
#include "weapons/SinWaveShot.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// A bullet template that a lifetime removes.
GameObject& Bullet(BattleFixture& f, const std::string& name) {
    GameObject& o = f.w.Create(name);
    o.AddComponent<SpriteRenderer>("bullet red");
    o.AddComponent<DestroyAfterTime>().OldTimeToLive = 3.0f;
    // The template stays inactive so that its own 3-second lifetime does not run; a copy counts as
    // a shot in GunOne::Shots() only while it is active.
    o.SetActive(false);
    return o;
}

// Shoot_Player1 on a gun object with five templates and seven mounts, mount n turned by 10 n degrees.
struct GunOne {
    explicit GunOne(BattleFixture& f) : f(f) {
        GameObject& o = f.w.Create("Shoot_Player1");
        o.transform().SetPosition(Vector3(0.0f, -3.0f, 0.0f));
        gun = &o.AddComponent<Shoot_Player1>();
        box = &f.w.Create("bullets");
        gun->chuadan = &box->transform();
        for (int n = 0; n < 5; ++n) gun->dan.push_back(&Bullet(f, "bullet" + std::to_string(n)));
        for (int n = 0; n < Shoot_Player1::kMounts; ++n) {
            GameObject& mount = f.w.Create("mount" + std::to_string(n), &o.transform());
            // The mounts stand 0.3 apart in x, yet Shots() measures dx from mount 0. A shot placed
            // at its own mount would therefore show up: mount 2 would give dx 0.6 where the tables
            // expect values within 0.1.
            mount.transform().SetLocalPosition(Vector3(0.3f * static_cast<float>(n), 0.5f, 0.0f));
            mount.transform().SetRotation(Quaternion::Euler(0, 0, 10.0f * static_cast<float>(n)));
            gun->trans[static_cast<size_t>(n)] = &mount.transform();
        }
    }
    struct Shot {
        std::string name;
        float dx, angle;
        // Orders by angle and then by dx, because the order in which the gun creates its shots is
        // not part of the check. The expected lists below have to be written in this same order.
        bool operator<(const Shot& o) const { return angle != o.angle ? angle < o.angle : dx < o.dx; }
    };
    // Collects the active children of the container, with x taken relative to mount 0. It also
    // checks what holds for every shot at every level: the height of mount 0 and a y scale of 2.
    // It is meant to be read before a frame moves the shots.
    std::vector<Shot> Shots() const {
        std::vector<Shot> out;
        const Vector3 centre = gun->trans[0]->position();
        for (int i = 0; i < box->transform().childCount(); ++i) {
            Transform& t = *box->transform().GetChild(i);
            if (!t.gameObject().activeSelf()) continue;
            EXPECT_NEAR(t.position().y, centre.y, 1e-4f);
            EXPECT_NEAR(t.localScale().y, 2.0f, 1e-5f);
            out.push_back({t.gameObject().name(), t.position().x - centre.x, t.eulerAngles().z});
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    BattleFixture& f;
    Shoot_Player1* gun = nullptr;
    GameObject* box = nullptr;
};

}  // namespace

// Each level gets a fresh fixture and gun, so the container holds one volley only. A shot takes
// its angle from its mount but its place from mount 0: at level 4 the bullets turned by 0, 10 and
// 20 degrees all have dx 0.
TEST(ExtraGuns, GunOneFiresEachLevelsVolley) {
    struct Case {
        int level;
        std::vector<GunOne::Shot> shots;
    };
    const std::vector<Case> cases = {
        {1, {{"bullet0(Clone)", 0, 0}}},
        {3, {{"bullet0(Clone)", -0.1f, 0}, {"bullet0(Clone)", 0, 0}, {"bullet0(Clone)", 0.1f, 0}}},
        {4, {{"bullet0(Clone)", 0, 0}, {"bullet1(Clone)", 0, 10}, {"bullet2(Clone)", 0, 20}}},
        {5, {{"bullet0(Clone)", -0.05f, 0}, {"bullet0(Clone)", 0.05f, 0}, {"bullet1(Clone)", 0.05f, 10},
             {"bullet2(Clone)", -0.05f, 20}}},
        {9, {{"bullet0(Clone)", -0.05f, 0}, {"bullet0(Clone)", 0.05f, 0}, {"bullet1(Clone)", 0, 10},
             {"bullet1(Clone)", 0.05f, 10}, {"bullet2(Clone)", -0.05f, 20}, {"bullet2(Clone)", 0, 20},
             {"bullet3(Clone)", 0, 30}, {"bullet4(Clone)", 0, 40}}},
    };
    for (const Case& k : cases) {
        BattleFixture f;
        GunOne g(f);
        g.gun->Fire(k.level);
        const std::vector<GunOne::Shot> shots = g.Shots();
        // A fatal check, because the loop below indexes both lists by the same i.
        ASSERT_EQ(shots.size(), k.shots.size()) << "level " << k.level;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].name, k.shots[i].name) << "level " << k.level << " shot " << i;
            EXPECT_NEAR(shots[i].dx, k.shots[i].dx, 1e-4f) << "level " << k.level << " shot " << i;
            EXPECT_NEAR(shots[i].angle, k.shots[i].angle, 1e-3f) << "level " << k.level << " shot " << i;
        }
    }
    // Shots per level, with level 1 at index 0. Levels 3 and 4 both fire three, and levels 10 and
    // 11 both fire ten.
    const std::vector<int> counts = {1, 2, 3, 3, 4, 5, 6, 7, 8, 10, 10, 11};
    for (int level = 1; level <= 12; ++level)
        EXPECT_EQ(Shoot_Player1::Pattern(level).size(), static_cast<size_t>(counts[level - 1])) << level;
    // Levels 0 and 13 lie just outside the range 1 to 12 and give an empty pattern rather than the
    // nearest valid one.
    EXPECT_TRUE(Shoot_Player1::Pattern(0).empty());
    EXPECT_TRUE(Shoot_Player1::Pattern(13).empty());
    // Levels 10 and 11 share one pattern, entry by entry and in the same order.
    const auto ten = Shoot_Player1::Pattern(10), eleven = Shoot_Player1::Pattern(11);
    ASSERT_EQ(ten.size(), eleven.size());
    for (size_t i = 0; i < ten.size(); ++i) {
        EXPECT_EQ(ten[i].mount, eleven[i].mount);
        EXPECT_EQ(ten[i].dx, eleven[i].dx);
    }
}

TEST(ExtraGuns, GunOneFollowsTheLevelEveryWaitAndSurvivesADeactivation) {
    BattleFixture f;
    GunOne g(f);
    // Half a second is shorter than the pauses between the checks below, so shots seen at one
    // check are gone by the next. The value goes on the templates before the gun copies them.
    for (auto& prefab : g.gun->dan) prefab->GetComponent<DestroyAfterTime>()->OldTimeToLive = 0.5f;
    f.c->dan = 2;
    f.w.StepSeconds(1.05);
    EXPECT_EQ(g.Shots().size(), 2u);
    f.c->dan = 13;
    // Now at 2.25 s. Shots from before the change at 1.05 s ended by 1.55 s, so the two seen here
    // come from a volley launched after the level became 13 that still used level 2.
    f.w.StepSeconds(1.2);
    EXPECT_EQ(g.Shots().size(), 2u) << "the volley under way keeps the level it began with";
    f.w.StepSeconds(1.5);
    EXPECT_EQ(g.Shots().size(), 0u) << "no volley above level 12";
    f.c->dan = 1;
    f.w.Step();
    // Cut off between its two steps, then back on.
    g.gun->gameObject().SetActive(false);
    g.gun->gameObject().SetActive(true);
    f.w.StepSeconds(1.1);
    EXPECT_EQ(g.Shots().size(), 1u) << "the gun fires again after coming back";
}

namespace {

// Builds the ring gun with a group template: a mover and a lifetime on the parent, and one child
// that lays out the ring. The gun copies the group into the container, and the ring bullets come
// from the pool.
struct GunFour {
    explicit GunFour(BattleFixture& f) {
        GameObject& o = f.w.Create("Shoot_Player4");
        gun = &o.AddComponent<Shoot_Player4>();
        gun->delay = 0.1f;
        gun->fireRate = 1.0f;
        gun->speed = 0.5f;  // slow, so the groups outlive the test
        box = &f.w.Create("groups");
        gun->chuadan = &box->transform();
        ring = &Bullet(f, "ring bullet");
        // The pool has to know the ring bullet before a ring asks for copies; size 0 means that
        // none are made ahead.
        ObjectPool::CreatePool(ring, 0);
        GameObject& group = f.w.Create("group");
        group.AddComponent<MoveInLine>();
        group.AddComponent<DestroyAfterTime>();
        // The ring must be the group's first child, as Groups() reads the ring size from
        // GetChild(0).
        f.w.Create("ring", &group.transform()).AddComponent<Setposition>().bulet = ring;
        group.SetActive(false);
        gun->dan_mid = &group;
    }
    // Live groups as (ring size, drift), left to right.
    std::vector<std::pair<int, float>> Groups() const {
        std::vector<std::pair<int, float>> out;
        for (int i = 0; i < box->transform().childCount(); ++i) {
            Transform& t = *box->transform().GetChild(i);
            if (t.gameObject().activeSelf())
                out.push_back({t.GetChild(0)->childCount(), t.gameObject().GetComponent<MoveInLine>()->speedx});
        }
        return out;
    }
    Shoot_Player4* gun = nullptr;
    GameObject* box = nullptr;
    GameObject* ring = nullptr;
};

}  // namespace

TEST(ExtraGuns, GunFourFiresRingsUntilLevelZero) {
    BattleFixture f;
    GunFour g(f);
    g.gun->congdan(5);
    EXPECT_TRUE(g.Groups().empty()) << "the first volley waits for the delay";
    f.w.StepSeconds(0.15);
    using Groups = std::vector<std::pair<int, float>>;
    // Level 5 launches rings of 2, 1 and 2 bullets, which gives the 5 pooled bullets counted next.
    // The outer groups drift apart while the middle one goes straight up.
    EXPECT_EQ(g.Groups(), (Groups{{2, -0.5f}, {1, 0.0f}, {2, 0.5f}}));
    EXPECT_EQ(ObjectPool::CountSpawned(g.ring), 5);
    Transform& group = *g.box->transform().GetChild(0);
    EXPECT_NEAR(group.localScale().x, Done_GameController::heSoTiLeManHinh, 1e-5f);
    EXPECT_NEAR(group.GetComponent<MoveInLine>()->speedy, 0.5f, 1e-6f);

    g.gun->TurnOffFire();
    f.w.StepSeconds(1.0);
    // Volleys leave at 0.1 s and 1.1 s, and the clock stands at 1.15 s: two volleys of three
    // groups make 6. The count stays at 6 from here on because nothing is launched and the slow
    // groups remain.
    EXPECT_EQ(g.box->transform().childCount(), 6) << "turning it off does not stop it";
    g.gun->congdan(0);
    f.w.StepSeconds(2.0);
    EXPECT_EQ(g.box->transform().childCount(), 6) << "level 0 does";
    g.gun->congdan(14);
    f.w.StepSeconds(2.0);
    EXPECT_EQ(g.box->transform().childCount(), 6) << "no volley above 13";
    // The size table has an entry for 14 even though congdan(14) launched nothing above.
    EXPECT_EQ(Shoot_Player4::Groups(14), (std::array<int, 3>{5, 5, 5})) << "the power step";
    EXPECT_EQ(Shoot_Player4::Groups(13), (std::array<int, 3>{4, 5, 4}));
}

// Bullet i of n sits at angle 360 * i / n on a circle of radius 30 in the ring's own space. With n
// = 4 that is 0, 90, 180 and 270 degrees; with n = 0 no bullet is taken and nothing is divided.
TEST(ExtraGuns, RingsSpaceTheirBulletsEvenlyFromThePositiveX) {
    BattleFixture f;
    GameObject& ringBullet = Bullet(f, "ring bullet");
    ObjectPool::CreatePool(&ringBullet, 0);
    struct Case {
        int count;
        std::vector<Vector2> at;
    };
    for (const Case& k : {Case{0, {}}, Case{1, {{30, 0}}}, Case{4, {{30, 0}, {0, 30}, {-30, 0}, {0, -30}}}}) {
        GameObject& o = f.w.Create("ring");
        o.transform().SetLocalPosition(Vector3(0, 0, 2.0f));
        auto& ring = o.AddComponent<Setposition>();
        ring.bulet = &ringBullet;
        ring.Instan(k.count);
        ASSERT_EQ(o.transform().childCount(), k.count);
        for (int i = 0; i < k.count; ++i) {
            const Vector3 p = o.transform().GetChild(i)->localPosition();
            EXPECT_NEAR(p.x, k.at[i].x, 1e-4f) << k.count << " " << i;
            EXPECT_NEAR(p.y, k.at[i].y, 1e-4f) << k.count << " " << i;
            // The local z of a bullet repeats the ring's own local z, which is 2 here.
            EXPECT_NEAR(p.z, 2.0f, 1e-5f);
            EXPECT_TRUE(ObjectPool::IsSpawned(&o.transform().GetChild(i)->gameObject()));
        }
    }
}

TEST(ExtraGuns, TheSineShotSwingsAboutACentreThatMovesUp) {
    BattleFixture f;
    GameObject& o = f.w.Create("sine shot");
    auto& shot = o.AddComponent<SinWaveShot>();
    f.w.Step();
    // The reference is taken after one frame, so the 30 frames that follow cover exactly half a
    // second.
    const Vector3 start = shot.pos;
    for (int i = 0; i < 30; ++i) {
        f.w.Step();
        // The swing uses the game time of the frame just stepped, at 10 radians per second, with
        // rd as a phase offset. It is added to the fixed start x, so errors do not build up from
        // frame to frame.
        const float swing = 15.0f * std::sin(static_cast<float>(shot.rd) + static_cast<float>(Time::time()) * 10.0f);
        EXPECT_NEAR(o.transform().position().x, start.x + swing, 1e-3f);
        EXPECT_NEAR(o.transform().position().y, shot.pos.y, 1e-5f);
    }
    // The centre climbs 5 units per second: 30 frames of 1/60 s give 2.5.
    EXPECT_NEAR(shot.pos.y - start.y, 5.0f * 30.0f / 60.0f, 1e-3f);
    EXPECT_GE(shot.rd, 0);
    EXPECT_LE(shot.rd, 2);
}

TEST(ExtraGuns, TheBeamVisualStopsAtTheFirstHitUnlessPiercing) {
    BattleFixture f;
    GameObject& o = f.w.Create("beam visual");
    auto& line = o.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    auto& beam = o.AddComponent<BeamVisual3D>();
    beam.lineRenderer = &line;
    // Bit 20 matches the layer given to the wall below; without the match the beam would run its
    // full 12 units.
    beam.layerMask = 1u << 20;
    beam.MaxBeamLength = 12.0f;
    beam.beamScale = 2.0f;
    GameObject& wall = f.w.Create("wall");
    wall.SetLayer(20);
    // A cube of side 1 centred at z = 5 has its near face at 4.5, the length expected of a beam
    // that stops.
    wall.transform().SetPosition(Vector3(0, 0, 5.0f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(1, 1, 1));
    f.w.Step(2);
    EXPECT_NEAR(beam.beamLength, 4.5f, 1e-3f) << "to the near face";
    EXPECT_NEAR(line.GetPosition(1).z, 4.5f, 1e-3f);
    // The texture repeats in proportion to the beam's length so that it is not stretched: 4.5 * 2
    // / 10 = 0.9.
    EXPECT_NEAR(line.material.mainTextureScale.x, 4.5f * 2.0f / 10.0f, 1e-3f);
    beam.SetStatePower(true);
    // The new length shows only after a frame, since the beam is measured while stepping. It now
    // passes through the wall to the full 12 units but still records the wall as one hit.
    f.w.Step();
    EXPECT_NEAR(beam.beamLength, 12.0f, 1e-3f);
    EXPECT_EQ(beam.hitPoints.size(), 1u);
    EXPECT_NEAR(line.startWidth, 2.0f, 1e-6f);
    EXPECT_NEAR(beam.UVTime, -3.0f, 1e-6f);
    beam.SetStatePower(false);
    // The width changes within the call itself; no frame is stepped before this check.
    EXPECT_NEAR(line.endWidth, 0.8f, 1e-6f);
    beam.Init(40.0f, 0.2f);
    EXPECT_EQ(beam.damage, 40.0f);
    EXPECT_GE(beam.initialBeamOffset, 0.0f);
    EXPECT_LE(beam.initialBeamOffset, 5.0f);
}
