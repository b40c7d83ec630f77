/*
 * Fires single main shots and pairs of homing shots on two timers while firing is on and the level
 * is not 0. Fire1 gives its pooled bullet a direction, a speed and the fighter's damage factor,
 * while Firefind only places and scales its bullet. Both periods are worked out anew each frame
 * from sodan, so a level change takes effect at once.
 */
#include "weapons/Shoot_Player7.h"

#include "battle/Done_GameController.h"
#include "battle/GivePresentToIntroduce.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/Move.h"
#include "weapons/Move_type0.h"

using namespace platform;

namespace {
constexpr float kShotScale = 0.7f;
// Main shots leave at a whole number of degrees in [-5, 5).
constexpr int kSpreadFrom = -5;
constexpr int kSpreadTo = 5;
}  // namespace

void Shoot_Player7::OnFrame() {
    // The level check also keeps MainPeriod from dividing by zero.
    if (!IsFire || sodan == 0) return;
    const float dt = Time::deltaTime();
    CountDown2 += dt;
    // With the default rate the period is about 0.18 s at level 1 and 0.009 s at level 20. The
    // timer restarts from 0 and fires once at most per frame, so at high levels the frame rate
    // limits the shots.
    if (CountDown2 > MainPeriod()) {
        CountDown2 = 0.0f;
        Fire1();
    }
    CountDown3 += dt;
    if (CountDown3 > HomingPeriod()) {
        CountDown3 = 0.0f;
        Firelr();
    }
}

void Shoot_Player7::OnDeactivate() {
    sodan = 0;
    CountDown2 = 0.0f;
    CountDown3 = 0.0f;
}

void Shoot_Player7::congdan(int level) {
    sodan = level;
    IsFire = level != 0;
}

void Shoot_Player7::pow() {
    sodan = kPowerLevel;
    IsFire = true;
}

void Shoot_Player7::Fire1() {
    if (sound1) sound1->Play();
    GameObject* shot = ObjectPool::Spawn(dan1.get(), transform().position() + a1, Quaternion::identity());
    bl0 = shot;
    if (!shot) return;
    shot->transform().SetParent(chuadan.get(), true);
    const float s = kShotScale * Done_GameController::heSoTiLeManHinh;
    shot->transform().SetLocalScale(Vector3(s, s, s));
    const float a = static_cast<float>(Random::Range(kSpreadFrom, kSpreadTo));
    if (Move* mover = shot->GetComponent<Move>()) mover->SetGocSpeed(a, speed);
    if (Move_type0* hit = shot->GetComponent<Move_type0>()) {
        const GivePresentToIntroduce* gifts = GivePresentToIntroduce::Current;
        hit->damemage *= gifts ? gifts->DameGivePresentToIntroduce[kFighter] : 1.0f;
    }
}

void Shoot_Player7::Firefind(Transform* mytran) {
    // A missing muzzle costs only its own shot; the other side still fires.
    if (!mytran) return;
    GameObject* shot = ObjectPool::Spawn(dan3.get(), mytran->position(), Quaternion::identity());
    dandich = shot;
    if (!shot) return;
    shot->transform().SetParent(chuadan.get(), true);
    const float s = kShotScale * Done_GameController::heSoTiLeManHinh;
    shot->transform().SetLocalScale(Vector3(s, s, s));
}

void Shoot_Player7::Firelr() {
    Firefind(left.get());
    Firefind(right.get());
}
