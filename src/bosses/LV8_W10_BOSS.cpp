/*
 * Fires this boss's three attacks from one cycle routine: a callback picks the attack by the
 * cycle's step number and starts it as a routine of its own. Each attack spaces its shots with
 * waits and hands them to BossShot::Fire. The balance row is looked up afresh for each wait and
 * each shot, and a missing row ends the attack or skips the shot.
 */
#include "bosses/LV8_W10_BOSS.h"

#include "bosses/BossShot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;

void LV8_W10_BOSS::OnFrame() {
    PauseTimer();
    if (is1) StartRoutine(F1());
}

Routine LV8_W10_BOSS::F1() {
    return ThreeWaitCycle([this](int n) {
        if (n == 1) StartRoutine(Group_Fire1());
        else if (n == 2) StartRoutine(turn2());
        else StartRoutine(Fire3());
    });
}

Vector3 LV8_W10_BOSS::Muzzle() const { return transform().position() + vitriban; }

Routine LV8_W10_BOSS::Group_Fire1() {
    for (int volley = 0; volley < 3; ++volley) {
        // The wait comes before a volley, not after it, so three volleys take two waits and the
        // first leaves at once.
        if (volley > 0) {
            const ThongtinBoss* e = Entry();
            if (!e) co_return;
            co_await Seconds(e->FireRate1);
        }
        Fire1();
    }
}

void LV8_W10_BOSS::Fire1() {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    for (int i = 0; i < kFan; ++i) {
        // Nine shots 10 degrees apart, centred on 0: i = 0 gives 40, i = 4 gives 0, i = 8 gives
        // -40.
        const BossShot::Spec spec{shot1.get(), Muzzle(), 40.0f - 10.0f * static_cast<float>(i), 0, e->speed1};
        dandich[static_cast<size_t>(i)] = BossShot::Fire(*this, imageBoss, spec, &a[static_cast<size_t>(i)]);
    }
}

Routine LV8_W10_BOSS::turn2() {
    for (int i = 0; i < kSingles; ++i) {
        if (i > 0) {
            const ThongtinBoss* e = Entry();
            if (!e) co_return;
            co_await Seconds(e->FireRate2);
        }
        Fire2();
    }
}

void LV8_W10_BOSS::Fire2() {
    GameObject* ship = Ship();
    if (!ship) return;
    vectochiphuong = ship->transform().position() - transform().position();
    // The angle is taken anew for each single, so the series follows a moving ship.
    F2(BossShot::AimAngle(transform().position(), ship->transform().position()));
}

void LV8_W10_BOSS::F2(float angle) {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    BossShot::Fire(*this, imageBoss, {shot1.get(), Muzzle(), angle, 2, e->speed2, Vector3(1.0f, 1.5f, 1.0f)}, &a3);
}

Routine LV8_W10_BOSS::Fire3() {
    GameObject* ship = Ship();
    if (!ship) co_return;
    vectochiphuong = ship->transform().position() - transform().position();
    // Aimed once before the loop: the whole burst keeps this angle even if the ship moves away.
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

void LV8_W10_BOSS::F3(float angle) {
    const ThongtinBoss* e = Entry();
    if (!e) return;
    BossShot::Fire(*this, imageBoss, {shot1.get(), Muzzle(), angle, 1, e->speed3, Vector3(1.0f, 1.5f, 1.0f)}, &a3);
}
