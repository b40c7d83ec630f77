/*
 * ThreeWaitCycle passes a number to the callback in F1, which starts the fans, the sweep or the
 * aimed burst as a separate routine. Each routine looks up the tier entry for its pauses, and the
 * shot methods look it up again for speed; a null entry ends the routine or skips the shot. Shots
 * leave from Muzzle.
 */
#include "bosses/LV4_W9_BOSSSHOOT.h"

#include "bosses/BossShot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;

void LV4_W9_BOSSSHOOT::OnFrame() {
    PauseTimer();
    if (is1) StartRoutine(F1());
}

Routine LV4_W9_BOSSSHOOT::F1() {
    return ThreeWaitCycle([this](int n) {
        if (n == 1) StartRoutine(Group_Fire1());
        else if (n == 2) StartRoutine(Group_Fire2());
        else StartRoutine(Fire3());
    });
}

// Worked out on each call, so shots later in a pattern start from where the boss has moved to.
Vector3 LV4_W9_BOSSSHOOT::Muzzle() const { return transform().position() + vitriban; }

Routine LV4_W9_BOSSSHOOT::Group_Fire1() {
    for (int volley = 0; volley < 3; ++volley) {
        if (volley > 0) {
            const ThongtinBoss* e = Entry();
            if (!e) co_return;
            co_await Seconds(e->FireRate1);
        }
        Fire1();
    }
}

void LV4_W9_BOSSSHOOT::Fire1() {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    for (int i = 0; i < kFan; ++i) {
        // Seven shots 7 degrees apart, from 21 at i = 0 through 0 at i = 3 to -21 at i = 6.
        const BossShot::Spec spec{shot1.get(), Muzzle(), 21.0f - 7.0f * static_cast<float>(i), 0, e->speed1};
        dandich[static_cast<size_t>(i)] = BossShot::Fire(*this, newImange, spec, &a[static_cast<size_t>(i)]);
    }
}

Routine LV4_W9_BOSSSHOOT::Group_Fire2() {
    for (int i = 0; i < kSweep; ++i) {
        Fire2(i);
        const ThongtinBoss* e = Entry();
        if (!e) co_return;
        co_await Seconds(e->FireRate2);
    }
}

void LV4_W9_BOSSSHOOT::Fire2(int i) {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    // The angle climbs 10 degrees a shot, from -40 at i = 0 to 200 at i = 24.
    BossShot::Fire(*this, newImange, {shot1.get(), Muzzle(), 10.0f * static_cast<float>(i) - 40.0f, 1, e->speed2}, &c);
}

Routine LV4_W9_BOSSSHOOT::Fire3() {
    GameObject* ship = Ship();
    if (!ship) co_return;
    vectochiphuong = ship->transform().position() - transform().position();
    // One angle serves the whole burst, so its eight shots keep their direction when the ship
    // moves away.
    const float angle = BossShot::AimAngle(transform().position(), ship->transform().position());
    for (int i = 0; i < kBurst; ++i) {
        if (i > 0) {
            const ThongtinBoss* e = Entry();
            if (!e) co_return;
            co_await Seconds(e->FireRate3);
        }
        F3(angle);
    }
}

void LV4_W9_BOSSSHOOT::F3(float angle) {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    BossShot::Fire(*this, newImange, {shot1.get(), Muzzle(), angle, 2, e->speed3}, &a3);
}
