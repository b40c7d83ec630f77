/*
 * Attack turns a step number into one of five patterns, and each pattern takes its speed and
 * pauses from the step one below that number, so attack 2 reads Step(1). The fifth also fires two
 * rings, which still read Step(0). Patterns with pauses are routines started by plain methods, so
 * Attack returns without waiting for them. A null step stops the pattern or skips its shots, and a
 * missing ship stops the aimed ones.
 */
#include "bosses/LV16_W10_BOSS.h"

#include "bosses/BossShot.h"
#include "bosses/Cum.h"
#include "bosses/DailyRamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {
constexpr int kSingles = 5;
constexpr int kTriples = 8;
constexpr int kSpreads = 5;
const Vector3 kScale(1.0f, 1.0f, 1.0f);
const Vector3 kLong(1.0f, 1.5f, 1.0f);
const Vector3 kTriple(1.0f, 1.3f, 1.0f);
}  // namespace

void LV16_W10_BOSS::RampDaily() {
    // Health, speeds and fire periods between entries 0 and 9; the waits stay as authored.
    DailyRamp::Apply(templateBossDailyChallenger2, [this](ThongtinBossNhieudan& e, const ThongtinBossNhieudan& a,
                                                          const ThongtinBossNhieudan& b, int i) {
        e.mau = DailyRamp::Float(a.mau, b.mau, i);
        // Health is already set by now, so an entry with too few steps still gets its ramped
        // health. All three entries are checked because the loop below indexes each of them up to
        // kSteps - 1.
        if (a.cum.size() < kSteps || b.cum.size() < kSteps || e.cum.size() < kSteps) {
            WarnOnce("daily list", "has an entry of fewer than five steps; its steps stay as authored");
            return;
        }
        for (size_t k = 0; k < kSteps; ++k) {
            e.cum[k].speed = DailyRamp::Float(a.cum[k].speed, b.cum[k].speed, i);
            e.cum[k].FireRate = DailyRamp::Float(a.cum[k].FireRate, b.cum[k].FireRate, i);
        }
    });
}

void LV16_W10_BOSS::TakeDailyList() {
    // An inactive boss or an empty daily list leaves the present list in place.
    if (gameObject().activeInHierarchy() && !templateBossDailyChallenger2.empty())
        thongtinBossNhieudans = templateBossDailyChallenger2;
}

void LV16_W10_BOSS::Attack(int n) {
    switch (n) {
        case 1: Fire1(); break;
        case 2: Turn2_1(); break;
        case 3: Fire3_4(); break;
        case 4: Fire4_2(); break;
        default: Fire5_2(); break;
    }
}

void LV16_W10_BOSS::Turn1(Vector3 k) {
    const Cum* step = Step(0);
    if (!step) return;
    const Vector3 muzzle = transform().position() + k;
    for (int i = 0; i < kRing; ++i) {
        const auto slot = static_cast<size_t>(i);
        dandich[slot] = Shoot(muzzle, 24.0f * static_cast<float>(i), 0, step->speed, kScale, &a[slot]);
    }
}

void LV16_W10_BOSS::Fire1() {
    Turn1(mid);
    Turn1(left);
    Turn1(right);
}

void LV16_W10_BOSS::Turn2_1() { StartRoutine(turn3()); }

// Starts two runs of singles half a second apart. The first is not waited for, so the two overlap
// when its four pauses add up to more than 0.5 seconds. Each run takes its own aim when it starts.
Routine LV16_W10_BOSS::turn3() {
    StartRoutine(Fire3());
    co_await Seconds(0.5);
    StartRoutine(Fire3());
}

Routine LV16_W10_BOSS::Fire3() {
    GameObject* ship = Ship();
    if (!ship) co_return;
    const float angle = BossShot::AimAngle(transform().position(), ship->transform().position());
    for (int v = 0; v < kSingles; ++v) {
        // The pause stands before each shot but the first, so five shots have four pauses and none
        // trails after the last.
        if (v > 0) {
            const Cum* step = Step(1);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        F3(angle);
    }
}

void LV16_W10_BOSS::F3(float angle) {
    if (const Cum* step = Step(1)) Shoot(transform().position(), angle, 1, step->speed, kLong, &a3);
}

void LV16_W10_BOSS::Fire3_4() { StartRoutine(Fire3_3(left, mid)); }

// The second muzzle begins half a second after the first, whether or not the first has fired its
// second fan.
Routine LV16_W10_BOSS::Fire3_3(Vector3 vt1, Vector3 vt2) {
    StartRoutine(Group_Fire3_2(vt1));
    co_await Seconds(0.5);
    StartRoutine(Group_Fire3_2(vt2));
}

Routine LV16_W10_BOSS::Group_Fire3_2(Vector3 vt) {
    Fire3_1(vt);
    const Cum* step = Step(2);
    if (!step) co_return;
    co_await Seconds(step->FireRate);
    Fire3_1(vt);
}

void LV16_W10_BOSS::Fire3_1(Vector3 vt) {
    const Cum* step = Step(2);
    if (!step) return;
    const Vector3 muzzle = transform().position() + vt;
    for (int i = 0; i < kFan; ++i) {
        const auto slot = static_cast<size_t>(i);
        // Seven shots 7 degrees apart, centred on 0: i = 0 gives 21, i = 3 gives 0 and i = 6 gives
        // -21.
        dandich[slot] = Shoot(muzzle, 21.0f - 7.0f * static_cast<float>(i), 2, step->speed, kScale, &a[slot]);
    }
}

void LV16_W10_BOSS::Fire4_2() { StartRoutine(Fire4_1()); }

Routine LV16_W10_BOSS::Fire4_1() {
    GameObject* ship = Ship();
    if (!ship) co_return;
    const Vector3 at = ship->transform().position();
    const Vector3 here = transform().position();
    // The three angles meet at the point where the ship stood when the routine began. They are not
    // taken again, so later triples do not follow the ship.
    const float am = BossShot::AimAngle(here + mid, at);
    const float al = BossShot::AimAngle(here + left, at);
    const float ar = BossShot::AimAngle(here + right, at);
    for (int v = 0; v < kTriples; ++v) {
        if (v > 0) {
            const Cum* step = Step(3);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        F3(am, al, ar);
    }
}

void LV16_W10_BOSS::F3(float a, float b, float c) {
    X3(a, mid);
    X3(b, left);
    X3(c, right);
}

void LV16_W10_BOSS::X3(float angle, Vector3 k) {
    if (const Cum* step = Step(3)) Shoot(transform().position() + k, angle, 3, step->speed, kTriple, &a3);
}

// The aimed spreads run from the centre over several pauses, while the two side rings are fired
// once, here.
void LV16_W10_BOSS::Fire5_2() {
    StartRoutine(Fire5_1());
    Turn1(left);
    Turn1(right);
}

Routine LV16_W10_BOSS::Fire5_1() {
    GameObject* ship = Ship();
    if (!ship) co_return;
    const Vector3 at = ship->transform().position();
    const Vector3 here = transform().position();
    const float a0 = BossShot::AimAngle(here, at);
    // The side shots aim at points half a unit to either side of the ship rather than at a fixed
    // angle, so the spread widens as the ship comes nearer.
    const float a1 = BossShot::AimAngle(here, at + Vector3(0.5f, 0.0f, 0.0f));
    const float a2 = BossShot::AimAngle(here, at - Vector3(0.5f, 0.0f, 0.0f));
    for (int v = 0; v < kSpreads; ++v) {
        if (v > 0) {
            const Cum* step = Step(4);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        G3(a0, a1, a2);
    }
}

void LV16_W10_BOSS::G3(float a, float b, float c) {
    // A zero offset makes the three shots leave from the boss's own position instead of a muzzle.
    X6(a, Vector3());
    X6(b, Vector3());
    X6(c, Vector3());
}

void LV16_W10_BOSS::X6(float angle, Vector3 k) {
    if (const Cum* step = Step(4)) Shoot(transform().position() + k, angle, 4, step->speed, kTriple, &a3);
}
