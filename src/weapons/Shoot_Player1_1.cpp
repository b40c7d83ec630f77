/*
 * Counts frame time while the gun is armed and, once more than fireRate has passed, fires one
 * volley of pooled bullets for the current level. congdan and pow set the level and arm the gun;
 * OnFrame passes that level through FireAll to Volley, which asks Bullets, OffsetX and Angle for
 * the layout and hands each spawned bullet's Move its course. Firing needs both IsFire and a
 * non-zero sodan, so either one alone can hold the gun silent.
 */
#include "weapons/Shoot_Player1_1.h"

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/Move.h"

using namespace platform;

namespace {
constexpr float kFlashSeconds = 0.04f;
constexpr float kFanStep = 7.0f;
}  // namespace

// From level 4 the count trails the level by one: levels 3 and 4 both give 3 bullets, and level 13
// gives 12, which fits the kScratch slots that Volley indexes.
int Shoot_Player1_1::Bullets(int level) {
    if (level < 1 || level > kPowerLevel) return 0;
    return level <= 3 ? level : level - 1;
}

float Shoot_Player1_1::OffsetX(int level, int i) {
    if (level == 2) return i == 0 ? 0.05f : -0.05f;
    if (level == 3) return -0.1f + 0.1f * static_cast<float>(i);
    return 0.0f;
}

float Shoot_Player1_1::Angle(int level, int i) {
    if (level < 4) return 0.0f;
    // level - 2 is the bullet count minus one, which centres the fan on 0: level 4 gives -7, 0 and
    // 7 degrees, level 13 runs from -38.5 to 38.5.
    return (static_cast<float>(i) - static_cast<float>(level - 2) / 2.0f) * kFanStep;
}

void Shoot_Player1_1::OnFirstFrame() {
    scale *= Done_GameController::heSoTiLeManHinh;
    if (parent) parent->ReserveChildren(parent->childCount() + kShotRoom);
}

void Shoot_Player1_1::OnFrame() {
    if (!IsFire || sodan == 0) return;
    CountDown2 += Time::deltaTime();
    if (CountDown2 <= fireRate) return;
    // The overshoot is dropped, so a long frame gives one volley, not several.
    CountDown2 = 0.0f;
    FireAll(sodan);
}

void Shoot_Player1_1::OnDeactivate() {
    // Silent until the controller gives a new level after the ship comes back.
    CountDown2 = 0.0f;
    sodan = 0;
}

void Shoot_Player1_1::congdan(int level) {
    sodan = level;
    IsFire = level != 0;
}

void Shoot_Player1_1::pow() {
    sodan = kPowerLevel;
    IsFire = true;
}

void Shoot_Player1_1::FireAll(int no) {
    switch (no) {
        case 1: Fire1(); break;
        case 2: Fire2(); break;
        case 3: Fire3(); break;
        case 4: Fire4(); break;
        case 5: Fire5(); break;
        case 6: Fire6(); break;
        case 7: Fire7(); break;
        case 8: Fire8(); break;
        case 9: Fire9(); break;
        case 10: Fire10(); break;
        case 11: Fire11(); break;
        case 12: Fire12(); break;
        case 13: Fire13(); break;
        default: break;  // no pattern: silent
    }
}

void Shoot_Player1_1::Fire1() { Volley(1); }
void Shoot_Player1_1::Fire2() { Volley(2); }
void Shoot_Player1_1::Fire3() { Volley(3); }
void Shoot_Player1_1::Fire4() { Volley(4); }
void Shoot_Player1_1::Fire5() { Volley(5); }
void Shoot_Player1_1::Fire6() { Volley(6); }
void Shoot_Player1_1::Fire7() { Volley(7); }
void Shoot_Player1_1::Fire8() { Volley(8); }
void Shoot_Player1_1::Fire9() { Volley(9); }
void Shoot_Player1_1::Fire10() { Volley(10); }
void Shoot_Player1_1::Fire11() { Volley(11); }
void Shoot_Player1_1::Fire12() { Volley(12); }
void Shoot_Player1_1::Fire13() { Volley(13); }

void Shoot_Player1_1::Volley(int level) {
    Loesang();
    if (sound) sound->Play();
    const int count = Bullets(level);
    const Vector3 muzzle = transform().position() + b;
    for (int i = 0; i < count; ++i) {
        const float a = Angle(level, i);
        myQuater[i] = Quaternion::Euler(0.0f, 0.0f, a);
        GameObject* shot = ObjectPool::Spawn(bullet.get(), muzzle + Vector3(OffsetX(level, i), 0.0f, 0.0f), myQuater[i]);
        dandich[i] = shot;
        if (!shot) continue;
        shot->transform().SetParent(parent.get(), true);
        // Move takes the angle with the opposite sign to the sprite's rotation.
        if (Move* mover = shot->GetComponent<Move>()) mover->SetGocSpeed(-a, speed, heSoGiaToc, ScaleBandau * scale, heSoTangScale);
    }
}

void Shoot_Player1_1::Loesang() {
    if (!loesang) return;
    loesang->SetActive(true);
    CallLater("tatloesang", kFlashSeconds, [this] { tatloesang(); });
}

void Shoot_Player1_1::tatloesang() {
    if (loesang) loesang->SetActive(false);
}
