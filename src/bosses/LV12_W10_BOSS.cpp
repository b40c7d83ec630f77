/*
 * Picks one of three attacks by the number that ThreeWaitCycle passes to the callback in Fire1.
 * The rings are fired on the spot, while the streams and aimed triples run as routines of their
 * own, so the callback never waits for them. Speeds and pauses come from the current tier entry,
 * and a null entry ends the attack or skips the shot. Bullets leave through BossShot::Fire.
 */
#include "bosses/LV12_W10_BOSS.h"

#include "bosses/BossShot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;

void LV12_W10_BOSS::OnFrame() {
    PauseTimer();
    if (is1) StartRoutine(Fire1());
}

Routine LV12_W10_BOSS::Fire1() {
    return ThreeWaitCycle([this](int n) {
        if (n == 1) {
            Turn1(mid);
            Turn1(left);
            Turn1(right);
        } else if (n == 2) {
            Turn_Fire2();
        } else {
            turn3();
        }
    });
}

void LV12_W10_BOSS::Turn1(Vector3 k) {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    const Vector3 muzzle = transform().position() + k;
    for (int i = 0; i < kRing; ++i) {
        // Eight shots 45 degrees apart close the circle: i = 0 gives -180, i = 4 gives 0 and i = 7
        // gives 135.
        const BossShot::Spec spec{shot1.get(), muzzle, 45.0f * static_cast<float>(i) - 180.0f, 0, e->speed1};
        dandich[static_cast<size_t>(i)] = BossShot::Fire(*this, imageBoss, spec, &a[static_cast<size_t>(i)]);
    }
}

void LV12_W10_BOSS::Turn_Fire2() {
    StartRoutine(Turn2(mid, -20.0f));
    StartRoutine(Turn2(mid, 20.0f));
    StartRoutine(Turn2(mid, 0.0f));
    StartRoutine(Turn2(left, 0.0f));
    StartRoutine(Turn2(right, 0.0f));
}

Routine LV12_W10_BOSS::Turn2(Vector3 k, float g) {
    for (int i = 0; i < kStream; ++i) {
        const ThongtinBoss* e = Entry();
        if (!e) co_return;
        if (i > 0) {
            co_await Seconds(e->FireRate2);
            // The entry is looked up again after the wait, so a pointer taken before it is never
            // used for the shot.
            e = Entry();
            if (!e) co_return;
        }
        const BossShot::Spec spec{shot1.get(), transform().position() + k, g, 1, e->speed2};
        dandich[static_cast<size_t>(i)] = BossShot::Fire(*this, imageBoss, spec, &a1[static_cast<size_t>(i)]);
    }
}

void LV12_W10_BOSS::turn3() { StartRoutine(Fire3()); }

Routine LV12_W10_BOSS::Fire3() {
    GameObject* ship = Ship();
    if (!ship) co_return;
    const Vector3 at = ship->transform().position();
    const Vector3 here = transform().position();
    // Each muzzle gets its own angle, taken once before the volleys. The eight volleys keep these
    // directions even if the ship moves, while their starting points follow the boss.
    const float am = BossShot::AimAngle(here + mid, at);
    const float al = BossShot::AimAngle(here + left, at);
    const float ar = BossShot::AimAngle(here + right, at);
    for (int v = 0; v < kVolleys; ++v) {
        if (v > 0) {
            const ThongtinBoss* e = Entry();
            if (!e) co_return;
            co_await Seconds(e->FireRate3);
        }
        X3(am, mid);
        X3(al, left);
        X3(ar, right);
    }
}

void LV12_W10_BOSS::F3(float a, float b, float c) {
    X3(a, mid);
    X3(b, left);
    X3(c, right);
}

void LV12_W10_BOSS::X3(float angle, Vector3 k) {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    BossShot::Fire(*this, imageBoss,
                   {shot1.get(), transform().position() + k, angle, 2, e->speed3, Vector3(1.0f, 1.5f, 1.0f)}, &a3);
}
