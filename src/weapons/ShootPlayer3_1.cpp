/*
 * Fires a fighter's side missiles, middle shot and charged skin shot on three separate timers
 * while IsFire is set. congdan and pow choose the level and start the fire, and TurnOffFire ends
 * it. The level selects the tuning entries and the number of missiles. Shots come from the pool,
 * and their damage is multiplied after spawning, on top of the value Move_type0 has prepared.
 */
#include "weapons/ShootPlayer3_1.h"

#include "battle/Done_GameController.h"
#include "battle/GivePresentToIntroduce.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "progression/ControlSkin.h"
#include "weapons/FindAndKillEnemy.h"
#include "weapons/LevelTable.h"
#include "weapons/Move.h"
#include "weapons/Move_type0.h"
#include "weapons/Overlap.h"

using namespace platform;

namespace {

constexpr float kChargedScale = 200.0f;
constexpr float kChargedSpeed = 4.0f;
constexpr float kChargedDamagePerLevel = 10.0f;
constexpr const char* kWho = "ShootPlayer3_1";

float GiftFactor() {
    const GivePresentToIntroduce* gifts = GivePresentToIntroduce::Current;
    return gifts ? gifts->DameGivePresentToIntroduce[ShootPlayer3_1::kFighter] : 1.0f;
}

void Uniform(GameObject& o, float s) { o.transform().SetLocalScale(Vector3(s, s, s)); }

}  // namespace

void ShootPlayer3_1::OnFirstFrame() { TileManHinh = Done_GameController::heSoTiLeManHinh; }

void ShootPlayer3_1::OnFrame() {
    if (!IsFire) return;
    const float dt = Time::deltaTime();
    if (isSkin && dan2) {
        CountDown1 += dt;
        if (CountDown1 > timewait) {
            CountDown1 = 0.0f;
            FireMid();
        }
    }
    // At level 0 only the charged skin shot above can fire, and the two timers below stand still.
    if (heso == 0) return;

    CountDown2 += dt;
    // The period is read afresh each frame, so a level change acts on the wait in progress. An
    // empty table falls back to timewait.
    if (CountDown2 > LevelTable::Read(FireRateNext, heso, reportedRate_, kWho, "FireRateNext", timewait)) {
        CountDown2 = 0.0f;
        Fire(30);
        Fire(150);
        // The higher levels add the mounts at the negative angles, making four missiles per
        // volley.
        if (heso >= kFourMissilesFrom) {
            Fire(-30);
            Fire(-150);
        }
    }
    CountDown3 += dt;
    if (CountDown3 > MidPeriod()) {
        CountDown3 = 0.0f;
        FireMid2();
    }
}

void ShootPlayer3_1::OnDeactivate() {
    CountDown1 = 0.0f;
    CountDown2 = 0.0f;
    CountDown3 = 0.0f;
    // Level 0 holds back missiles and middle shots after reactivation until congdan or pow sets a
    // level again.
    heso = 0;
}

bool ShootPlayer3_1::SkinWorn() const {
    // Built once and shared by all instances, since the fighter number is a constant.
    static const std::string wearKey = ControlSkin::WearKey(kFighter);
    return ControlSkin::SkinActive(kFighter, wearKey);
}

void ShootPlayer3_1::congdan(int level) {
    heso = level;
    if (Tukhi) Tukhi->SetActive(false);
    IsFire = true;
    isSkin = SkinWorn();
}

void ShootPlayer3_1::pow() {
    IsFire = true;
    if (Tukhi) Tukhi->SetActive(false);
    heso = kPowerLevel;
    isSkin = SkinWorn();
}

void ShootPlayer3_1::TurnOffFire() {
    IsFire = false;
    // A charge under way is released at once.
    mySkin.Kill(true);
}

// Only these four angles have a mount; any other yields null, which Launch turns into no shot.
Transform* ShootPlayer3_1::Mount(int angle) const {
    switch (angle) {
        case 30: return right1.get();
        case 150: return left1.get();
        case -30: return right2.get();
        case -150: return left2.get();
        default: return nullptr;
    }
}

GameObject* ShootPlayer3_1::Launch(Transform* mount) {
    if (!mount) return nullptr;
    GameObject* missile = ObjectPool::Spawn(dan.get(), mount->position(), Quaternion::identity());
    dandich = missile;
    if (!missile) return nullptr;
    missile->transform().SetParent(chuadan.get(), true);
    // Set after parenting, so the size is relative to the new parent.
    Uniform(*missile, TileManHinh);
    if (Move_type0* hit = missile->GetComponent<Move_type0>()) {
        const float d = LevelTable::Read(Dame, heso, reportedDame_, kWho, "Dame", 10.0f);
        // Table values are tenths: 15 with a gift factor of 1 multiplies the damage by 1.5, and
        // the fallback of 10 leaves it unchanged.
        hit->damemage *= d * GiftFactor() / 10.0f;
    }
    return missile;
}

void ShootPlayer3_1::Fire(int angle) {
    GameObject* missile = Launch(Mount(angle));
    if (!missile) return;
    // The angle that chose the mount is also handed on as the homing missile's launch heading.
    if (FindAndKillEnemy* homing = missile->GetComponent<FindAndKillEnemy>()) homing->gocbay = angle;
}

void ShootPlayer3_1::FireFromMid() { Launch(mid.get()); }

void ShootPlayer3_1::FireSides() {
    Fire(30);
    Fire(150);
    if (heso >= kFourMissilesFrom) {
        Fire(-30);
        Fire(-150);
    }
}

void ShootPlayer3_1::FireAllSides() {
    Fire(30);
    Fire(150);
    Fire(-30);
    Fire(-150);
}

void ShootPlayer3_1::FireMid2() {
    if (!mid) return;
    GameObject* shot = ObjectPool::Spawn(dan1_1.get(), mid->position(), Quaternion::identity());
    dandich = shot;
    if (!shot) return;
    shot->transform().SetParent(chuadan.get(), true);
    Uniform(*shot, TileManHinh);
    // Angle 0 is straight up; this also sets the lifetime to 9 / speed seconds, so it must follow
    // the spawn.
    if (Move* mover = shot->GetComponent<Move>()) mover->SetGocSpeed(0.0f, speed);
    if (Move_type0* hit = shot->GetComponent<Move_type0>()) {
        const float m = LevelTable::Read(DameMid, heso, reportedDameMid_, kWho, "DameMid", 10.0f);
        hit->damemage *= m * GiftFactor() / 10.0f;
    }
}

void ShootPlayer3_1::FireMid() {
    // Charges follow each other back to back: one still running ends now, with its release.
    mySkin.Kill(true);
    if (!Tukhi) {
        // Nothing to grow: the charged shot leaves at once.
        Run();
        return;
    }
    Tukhi->SetActive(true);
    Uniform(*Tukhi, 0.0f);
    // The growth lasts as long as the wait between charges. With timewait 2 a charge starts just
    // after 2 s of fire and its shot leaves about 2 s later, close to the start of the next
    // charge.
    mySkin = Tweens::Scale(Tukhi->transform(), kChargedScale, timewait).OnComplete([this] { Run(); });
}

void ShootPlayer3_1::Run() {
    // Shrinks the charge visual to nothing on release, while the object itself stays active.
    if (Tukhi) Uniform(*Tukhi, 0.0f);
    if (!mid) return;
    GameObject* shot = ObjectPool::Spawn(dan2.get(), mid->position(), Quaternion::identity());
    dandich2 = shot;
    if (!shot) return;
    shot->transform().SetParent(chuadan.get(), true);
    Uniform(*shot, 1.0f);
    // Level 3 gives a splash factor of 30. Only the splash grows with the level here; the shot's
    // direct damage keeps its prepared value.
    if (Overlap* splash = shot->GetComponent<Overlap>()) splash->dame = static_cast<float>(heso) * kChargedDamagePerLevel;
    // At speed 4 the 9-unit rise gives the shot 2.25 s to live.
    if (Move* mover = shot->GetComponent<Move>()) mover->SetGocSpeed(0.0f, kChargedSpeed);
}
