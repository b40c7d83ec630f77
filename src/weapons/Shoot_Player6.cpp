/*
 * Runs two separate shot timers from the frame callback while firing is on and the level is not 0.
 * A timer that passes its period is reset and fires through Shot, which takes a bullet from the
 * pool, moves it under the shots' container and sets its motion, size and damage. The level in
 * sodan feeds the periods as well as the bullets, so congdan and pow change the rate and the
 * strength together.
 */
#include "weapons/Shoot_Player6.h"

#include "battle/Done_GameController.h"
#include "battle/GivePresentToIntroduce.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/LevelTable.h"
#include "weapons/Move.h"
#include "weapons/Move_type0.h"

using namespace platform;

namespace {
constexpr float kFlashSeconds = 0.04f;

float GiftFactor(int fighter) {
    const GivePresentToIntroduce* gifts = GivePresentToIntroduce::Current;
    return gifts ? gifts->DameGivePresentToIntroduce[fighter] : 1.0f;
}
}  // namespace

void Shoot_Player6::OnFirstFrame() { scale *= Done_GameController::heSoTiLeManHinh; }

bool Shoot_Player6::Due(float countDown, float period) {
    // A period driven to 0 or below fires every frame, but only frames in which game time
    // passes: a paused game must not pile shots up at the muzzle.
    return countDown > period && Time::deltaTime() > 0.0f;
}

void Shoot_Player6::OnFrame() {
    if (!IsFire || sodan == 0) return;
    const float dt = Time::deltaTime();
    const float period = Period();
    CountDown2 += dt;
    if (Due(CountDown2, period)) {
        CountDown2 = 0.0f;
        Fire1();
    }
    CountDown3 += dt;
    // The side pair keeps its own timer, so it drifts against the centre shot. With the default
    // values at level 16 the centre period is 0.4 - 0.16 = 0.24 s and the side period 0.8 * 0.24 =
    // 0.192 s.
    if (Due(CountDown3, heSoGiamFirerate * period)) {
        CountDown3 = 0.0f;
        Fire2();
    }
}

void Shoot_Player6::OnDeactivate() {
    // IsFire keeps its value here; the zero level is what holds a reactivated weapon silent until
    // congdan or pow sets a new one.
    sodan = 0;
    CountDown2 = 0.0f;
    CountDown3 = 0.0f;
}

void Shoot_Player6::congdan(int level) {
    sodan = level;
    IsFire = level != 0;
}

void Shoot_Player6::pow() {
    sodan = kPowerLevel;
    IsFire = true;
}

GameObject* Shoot_Player6::Shot(GameObject* prefab, Transform* muzzle, float heso, float coefficient) {
    if (!muzzle) return nullptr;
    GameObject* shot = ObjectPool::Spawn(prefab, muzzle->position(), Quaternion::identity());
    if (!shot) return nullptr;
    shot->transform().SetParent(chuadan.get(), true);
    const float n = static_cast<float>(sodan);
    // At level 10 the speed factor is 1 + 0.1 * 10 = 2 and the size factor 0.5 + 0.05 * 10 = 1.
    if (Move* mover = shot->GetComponent<Move>())
        mover->SetGocSpeed(0.0f, speed * (1.0f + 0.1f * n), heso, (0.5f + 0.05f * n) * ScaleBandau * scale,
                           heSoTangScale);
    // A coefficient of 10 leaves the bullet's damage as it is, apart from the gift factor, which
    // is 1 without a gift object.
    if (Move_type0* hit = shot->GetComponent<Move_type0>()) hit->damemage *= coefficient * 0.1f * GiftFactor(kFighter);
    return shot;
}

void Shoot_Player6::Fire1() {
    Loesang();
    if (sound1) sound1->Play();
    const float k = LevelTable::Read(CoeffiecientBlmid, sodan, reportedMid_, "Shoot_Player6", "CoeffiecientBlmid", 10.0f);
    bl0 = Shot(dan1.get(), mid.get(), heSoGiaToc, k);
}

void Shoot_Player6::Fire2() {
    Loesang();
    const float k = LevelTable::Read(Coefficient, sodan, reportedSide_, "Shoot_Player6", "Coefficient", 10.0f);
    bl1 = Shot(dan2.get(), left.get(), heSoGiaToc * heSoGiamSpeed, k);
    bl2 = Shot(dan2.get(), right.get(), heSoGiaToc * heSoGiamSpeed, k);
}

void Shoot_Player6::Loesang() {
    if (!loesang) return;
    loesang->SetActive(true);
    CallLater("tatloesang", kFlashSeconds, [this] { tatloesang(); });
}

void Shoot_Player6::tatloesang() {
    if (loesang) loesang->SetActive(false);
}
