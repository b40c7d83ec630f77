/*
 * Fires a fan with as many bullets as the level, up to the scratch size, each time the armed gun's
 * timer passes fireRate. congdan or pow sets sodan and IsFire, OnFrame counts and calls Fire, and
 * Fire spawns the bullets from the pool and gives each one's Move its angle and speed. The level
 * doubles as the index range of the scratch arrays, so Fire has to cap it before the loop.
 */
#include "weapons/Shoot_Player2.h"

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/Move.h"

using namespace platform;

namespace {
constexpr float kFlashSeconds = 0.04f;
constexpr float kFanStep = 2.0f;
}  // namespace

float Shoot_Player2::Angle(int count, int k) {
    // Subtracting half of count - 1 centres the fan: 3 bullets get -2, 0 and 2 degrees, 14 run
    // from -13 to 13.
    return kFanStep * (static_cast<float>(k) - static_cast<float>(count - 1) / 2.0f);
}

void Shoot_Player2::OnFirstFrame() {
    scale *= Done_GameController::heSoTiLeManHinh;
    if (chuadan) chuadan->ReserveChildren(chuadan->childCount() + kShotRoom);
}

void Shoot_Player2::OnFrame() {
    if (!IsFire || sodan == 0) return;
    CountDown2 += Time::deltaTime();
    if (CountDown2 <= fireRate) return;
    CountDown2 = 0.0f;
    Fire();
}

void Shoot_Player2::OnDeactivate() {
    CountDown2 = 0.0f;
    sodan = 0;
}

void Shoot_Player2::congdan(int level) {
    // A flash hide still pending is dropped: the flash stays lit until the next volley.
    CancelAllCalls();
    if (level != 0) {
        sodan = level;
        IsFire = true;
    } else {
        // sodan keeps its old level here; clearing IsFire is enough to stop OnFrame.
        IsFire = false;
    }
}

void Shoot_Player2::pow() {
    sodan = kPowerLevel;
    IsFire = true;
}

void Shoot_Player2::Fire() {
    Loesang();
    if (sound) sound->Play();
    int count = sodan;
    if (count <= 0) return;
    if (count > kScratch) {
        // The scratch tables hold one volley of 20; a higher cap fires that widest fan.
        if (!reportedWideFan_) {
            // Remembered so that the warning comes once per gun, not at each volley.
            reportedWideFan_ = true;
            Log::Warning("Shoot_Player2: level ", count, " is above the widest fan of ", kScratch,
                         " bullets; it fires ", kScratch);
        }
        count = kScratch;
    }
    const Vector3 muzzle = transform().position() + Position;
    for (int k = 0; k < count; ++k) {
        const float a = Angle(count, k);
        myQuater[k] = Quaternion::Euler(0.0f, 0.0f, a);
        GameObject* shot = ObjectPool::Spawn(dan.get(), muzzle, myQuater[k]);
        dandich[k] = shot;
        // A failed spawn leaves its slot null and a gap in the fan; the other bullets keep their
        // angles.
        if (!shot) continue;
        shot->transform().SetParent(chuadan.get(), true);
        if (Move* mover = shot->GetComponent<Move>()) mover->SetGocSpeed(-a, speed, heSoGiaToc, ScaleBandau * scale, heSoTangScale);
    }
}

void Shoot_Player2::Loesang() {
    if (!loesang) return;
    loesang->SetActive(true);
    CallLater("tatloesang", kFlashSeconds, [this] { tatloesang(); });
}

void Shoot_Player2::tatloesang() {
    if (loesang) loesang->SetActive(false);
}
