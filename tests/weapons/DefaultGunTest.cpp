/*
 * Checks which shots the default gun fires at a level and when it fires them. FireOnce calls
 * FireAll directly and skips the timer, while NextVolley steps frames and lets the gun fire by
 * itself; both empty the pool's spawned shots first, so Volley collects one volley only. Levels
 * set through congdan or pow matter to the timed path, and FireAll takes its level as an argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ShotFixture.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"

using namespace platform;
using testing_support::ShotFixture;

namespace {

struct Shot {
    float x, spriteAngle, flight;
};

// The shots out of the pool, left to right, their x relative to the muzzle.
std::vector<Shot> Volley(ShotFixture& f) {
    const Vector3 muzzle = f.Gun().transform().position() + f.Gun().b;
    std::vector<Shot> shots;
    for (GameObject* o : ObjectPool::GetSpawned(&f.ShotTemplate())) {
        float a = o->transform().eulerAngles().z;
        // Angles come back as 0 to 360, so a shot turned by -7 reads 353 and would sort last
        // without this.
        if (a > 180.0f) a -= 360.0f;
        shots.push_back({o->transform().position().x - muzzle.x, a, o->GetComponent<Move>()->goc});
    }
    // The angle decides in the fans, where x is equal, and x decides in the parallel volleys,
    // where the angle is.
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) {
        return a.spriteAngle != b.spriteAngle ? a.spriteAngle < b.spriteAngle : a.x < b.x;
    });
    return shots;
}

// Fires one volley at once and collects it before it moves.
std::vector<Shot> FireOnce(ShotFixture& f, int level) {
    ObjectPool::RecycleAll(&f.ShotTemplate());
    f.Gun().FireAll(level);
    return Volley(f);
}

// Steps until the gun has fired or a second has passed.
std::vector<Shot> NextVolley(ShotFixture& f) {
    ObjectPool::RecycleAll(&f.ShotTemplate());
    // An empty result means that the gun stayed silent for all 60 frames.
    for (int i = 0; i < 60 && f.Out(f.ShotTemplate()) == 0; ++i) f.w.Step();
    return Volley(f);
}

}  // namespace

TEST(DefaultGun, EachLevelFiresItsPattern) {
    ShotFixture f;
    struct Case {
        int level;
        std::vector<float> xs, angles;
    };
    // The fans have one shot fewer than their level, 7 degrees apart and centred: level 13 gives
    // 12 shots with 11 gaps, 77 degrees in all, so -38.5 to 38.5.
    const std::vector<Case> cases = {
        {1, {0}, {0}},
        {2, {-0.05f, 0.05f}, {0, 0}},
        {3, {-0.1f, 0, 0.1f}, {0, 0, 0}},
        {4, {0, 0, 0}, {-7, 0, 7}},
        {5, {0, 0, 0, 0}, {-10.5f, -3.5f, 3.5f, 10.5f}},
        {13, std::vector<float>(12, 0.0f), {-38.5f, -31.5f, -24.5f, -17.5f, -10.5f, -3.5f, 3.5f, 10.5f, 17.5f, 24.5f,
                                            31.5f, 38.5f}},
        {0, {}, {}},
        {14, {}, {}},
        {-1, {}, {}},
    };
    for (const Case& k : cases) {
        const std::vector<Shot> shots = FireOnce(f, k.level);
        ASSERT_EQ(shots.size(), k.angles.size()) << "level " << k.level;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].x, k.xs[i], 1e-4f) << "level " << k.level << " shot " << i;
            EXPECT_NEAR(shots[i].spriteAngle, k.angles[i], 1e-3f) << "level " << k.level << " shot " << i;
            // goc counts the opposite way round from the sprite's rotation, hence the minus.
            EXPECT_NEAR(shots[i].flight, -k.angles[i], 1e-3f) << "level " << k.level << " shot " << i;
        }
    }
}

TEST(DefaultGun, LevelZeroSilencesItAndALaterLevelBringsItBack) {
    ShotFixture f;
    f.Gun().congdan(0);
    EXPECT_TRUE(NextVolley(f).empty());
    f.Gun().congdan(3);
    const std::vector<Shot> three = NextVolley(f);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NEAR(three[0].x, -0.1f, 1e-4f);
    EXPECT_NEAR(three[2].x, 0.1f, 1e-4f);

    f.Gun().congdan(14);
    EXPECT_TRUE(NextVolley(f).empty()) << "no pattern above 13";
    f.Gun().pow();
    EXPECT_EQ(NextVolley(f).size(), 12u);
    f.Gun().TurnOffFire();
    EXPECT_TRUE(NextVolley(f).empty());
}

TEST(DefaultGun, FiresWhenMoreThanItsPeriodHasPassedAndDropsTheOvershoot) {
    ShotFixture f;
    Shoot_Player1_1& gun = f.Gun();
    gun.fireRate = 0.1f;
    gun.congdan(1);
    gun.CountDown2 = 0.0f;
    std::vector<int> volleyFrames;
    // Frames of 0.03 s add up to 0.09 after three and 0.12 after four, the first above 0.1.
    // Starting again from 0 gives 4, 8, 12; keeping the extra 0.02 would fire as early as frame 7.
    for (int frame = 1; frame <= 12; ++frame) {
        const int before = f.Out(f.ShotTemplate());
        f.w->Step(0.03);
        if (f.Out(f.ShotTemplate()) > before) volleyFrames.push_back(frame);
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{4, 8, 12}));
}

TEST(DefaultGun, StaysSilentAfterTheShipComesBackUntilItIsGivenALevel) {
    ShotFixture f;
    f.Gun().congdan(5);
    // Hiding and showing the ship leaves sodan at 0 before a frame is stepped, so whoever brings
    // the ship back has to call congdan again.
    f.c->player->SetActive(false);
    f.c->player->SetActive(true);
    EXPECT_EQ(f.Gun().sodan, 0);
    EXPECT_TRUE(NextVolley(f).empty());
}
