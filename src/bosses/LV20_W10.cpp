/*
 * Attack starts one of five patterns, each a routine that fires, waits for its step's FireRate and
 * fires again. The patterns read Step(0) to Step(4) in the order of the attack numbers, and they
 * look the step up again for each pause and shot. Each shot leaves from where the boss is at that
 * moment. The singles fix their angle when a run starts, while the offset pairs aim afresh each
 * time.
 */
#include "bosses/LV20_W10.h"

#include <initializer_list>

#include "bosses/BossShot.h"
#include "bosses/Cum.h"
#include "bosses/DailyRamp.h"
#include "bosses/bulet_hipebol.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {
constexpr int kSingles = 5;
const Vector3 kScale(1.0f, 1.0f, 1.0f);
const Vector3 kStretched(0.9f, 1.2f, 1.0f);
}  // namespace

void LV20_W10::RampDaily() {
    // Every value between entries 0 and 9, the waits too.
    DailyRamp::Apply(templateBossDailyChallenger2, [this](ThongtinBossNhieudan& e, const ThongtinBossNhieudan& a,
                                                          const ThongtinBossNhieudan& b, int i) {
        e.mau = DailyRamp::Float(a.mau, b.mau, i);
        if (a.cum.size() < kSteps || b.cum.size() < kSteps) {
            WarnOnce("daily list", "has an entry of fewer than five steps; its steps stay as authored");
            return;
        }
        // The entry being filled may be short, as only a and b were checked above. It is grown
        // first because the loop writes e.cum[k] for each step; an entry with no steps thus ends
        // with five.
        if (e.cum.size() < kSteps) e.cum.resize(kSteps);
        for (size_t k = 0; k < kSteps; ++k) {
            e.cum[k].speed = DailyRamp::Float(a.cum[k].speed, b.cum[k].speed, i);
            e.cum[k].FireRate = DailyRamp::Float(a.cum[k].FireRate, b.cum[k].FireRate, i);
            e.cum[k].delaymin = DailyRamp::Float(a.cum[k].delaymin, b.cum[k].delaymin, i);
            e.cum[k].delaymax = DailyRamp::Float(a.cum[k].delaymax, b.cum[k].delaymax, i);
        }
    });
}

void LV20_W10::TakeDailyList() {
    // A daily list without this tier would leave the fight without an entry: the campaign list
    // stays.
    if (dokho < 0 || dokho >= static_cast<int>(templateBossDailyChallenger2.size())) {
        Log::Warning("Boss ", BossName(), ": the daily list has no tier ", dokho, " among its ",
                     templateBossDailyChallenger2.size(), " entries; the campaign list is used");
        return;
    }
    thongtinBossNhieudans = templateBossDailyChallenger2;
}

void LV20_W10::Attack(int k) {
    switch (k) {
        case 1: F1(); break;
        case 2: Turn2_1(); break;
        case 3: F3(); break;
        case 4: F2(); break;
        default: Fire5_2(); break;
    }
}

void LV20_W10::F1() { StartRoutine(Fire1()); }

Routine LV20_W10::Fire1() {
    for (int r = 0; r < kRings; ++r) {
        if (r > 0) {
            const Cum* step = Step(0);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        // Each ring is turned 8 degrees further than the one before, from 0 for the first to 72
        // for the tenth.
        Turn1(8.0f * static_cast<float>(r));
    }
}

void LV20_W10::Turn1(float k) {
    const Cum* step = Step(0);
    if (!step) return;
    for (int i = 0; i < kRing; ++i) {
        const auto slot = static_cast<size_t>(i);
        const float fi = static_cast<float>(i);
        // Shots stand 45 degrees apart and each is 0.1 slower than the one before, so the ring
        // opens into a spiral. With a step speed of 3.0, the first flies at 3.0 and the eighth at
        // 2.3.
        dandich[slot] = Shoot(transform().position(), k + 45.0f * fi, 0, step->speed - 0.1f * fi, kStretched, &a[slot]);
    }
}

void LV20_W10::Turn2_1() { StartRoutine(turn3()); }

// Three runs start at 0, 0.5 and 1.0 seconds without waiting for one another, and each aims at the
// ship's position at its own start.
Routine LV20_W10::turn3() {
    StartRoutine(Fire3());
    co_await Seconds(0.5);
    StartRoutine(Fire3());
    co_await Seconds(0.5);
    StartRoutine(Fire3());
}

Routine LV20_W10::Fire3() {
    GameObject* ship = Ship();
    if (!ship) co_return;
    const float angle = BossShot::AimAngle(transform().position(), ship->transform().position());
    for (int v = 0; v < kSingles; ++v) {
        if (v > 0) {
            const Cum* step = Step(1);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        F3(angle);
    }
}

void LV20_W10::F3(float angle) {
    if (const Cum* step = Step(1)) Shoot(transform().position(), angle, 1, step->speed, kScale, &a3);
}

// This overload starts the fans of step 2; the one that takes an angle fires a single shot of step
// 1.
void LV20_W10::F3() { StartRoutine(Turn3_1()); }

Routine LV20_W10::Turn3_1() {
    for (int f = 0; f < kFans; ++f) {
        if (f > 0) {
            const Cum* step = Step(2);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        // Later fans are faster, by 0 for the first up to 1.05 for the eighth, so they close up on
        // the earlier ones.
        Turn3(1.5f, 0.15f * static_cast<float>(f));
    }
}

void LV20_W10::Turn3(float k, float inc_speed) {
    const Cum* step = Step(2);
    if (!step) return;
    for (int i = 0; i < kRing; ++i) {
        const auto slot = static_cast<size_t>(i);
        // The factor k widens the fan. With k = 1.5 the eight shots run from 52.5 down to -52.5
        // degrees in steps of 15, evenly about 0.
        dandich[slot] = Shoot(transform().position(), k * (35.0f - 10.0f * static_cast<float>(i)), 2,
                              step->speed + inc_speed, kScale, &a[slot]);
    }
}

void LV20_W10::F2() { StartRoutine(Group_Fire2()); }

Routine LV20_W10::Group_Fire2() {
    for (int s = 0; s < kSweep; ++s) {
        if (s > 0) {
            const Cum* step = Step(3);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        Fire2(s);
    }
}

void LV20_W10::Fire2(int s) {
    // The sweep starts at -40 degrees, passes 0 at s = 4 and ends at 200 at s = 24.
    if (const Cum* step = Step(3))
        Shoot(transform().position(), 10.0f * static_cast<float>(s) - 40.0f, 4, step->speed, kStretched, &c);
}

void LV20_W10::Fire5_2() { StartRoutine(Fire5_1()); }

Routine LV20_W10::Fire5_1() {
    // Each row is one volley and each number a sideways offset that Fire5_0 turns into a pair of
    // shots. The first row therefore gives six shots and the last two.
    static constexpr std::initializer_list<float> kVolleys[] = {{0.0f, 0.5f, 1.0f}, {0.75f, 0.25f}, {0.0f, 0.5f},
                                                                {0.25f}, {0.0f}};
    bool first = true;
    for (const auto& volley : kVolleys) {
        if (!first) {
            const Cum* step = Step(4);
            if (!step) co_return;
            co_await Seconds(step->FireRate);
        }
        first = false;
        for (float h : volley) Fire5_0(h);
    }
}

void LV20_W10::Fire5_0(float hoanhdo) {
    GameObject* ship = Ship();
    // Without a ship only this pair is dropped; the routine goes on and looks for the ship again
    // at the next one.
    if (!ship) return;
    const Vector3 at = ship->transform().position();
    const Vector3 here = transform().position();
    // m and n are members, so they keep the angles of the latest pair until the next call
    // overwrites them.
    m = BossShot::AimAngle(here, at + Vector3(hoanhdo, 0.0f, 0.0f));
    n = BossShot::AimAngle(here, at - Vector3(hoanhdo, 0.0f, 0.0f));
    X3(m);
    X3(n);
}

void LV20_W10::X3(float angle) {
    if (const Cum* step = Step(4)) Shoot(transform().position(), angle, 1, step->speed, kScale, &a3);
}

Routine LV20_W10::Turn4_2() {
    StartRoutine(Turn4_1());
    co_await Seconds(3.0);
}

Routine LV20_W10::Turn4_1() {
    isSin = true;
    Turn4();
    co_await Seconds(0.1);
    isSin = false;
}

void LV20_W10::Turn4() {
    GameObject* bullet = Shoot(transform().position(), -45.0f, 3, 0.0f, kScale, &a3);
    if (!bullet) return;
    // A pooled copy keeps the curve it was given before.
    auto* curve = bullet->GetComponent<bulet_hipebol>();
    if (!curve) curve = &bullet->AddComponent<bulet_hipebol>();
    // These are set for a new and a reused component alike, so the settings do not depend on the
    // bullet's earlier use. a3 is read after Shoot, which was given its address.
    curve->speedy = 3.0f;
    curve->vantocgoc = 25.0f;
    curve->a = a3;
}
