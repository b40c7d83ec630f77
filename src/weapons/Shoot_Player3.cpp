/*
 * Fires parallel bullets in a pattern picked by level, alternating two sounds, with a wait between
 * volleys that FIRE shortens at higher levels. OnFrame compares its timer with fireRate times that
 * factor and sends sodan through FireAll to Volley, which reads the pattern table and spawns one
 * pooled bullet per offset. sodan and IsFire together decide whether the gun runs; congdan and pow
 * set them, and deactivation clears the level.
 */
#include "weapons/Shoot_Player3.h"

#include <array>

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/Move.h"

using namespace platform;

namespace {

// At the default fireRate level 14 waits only 0.037 s, so there the next volley can fall due
// before this hide does.
constexpr float kFlashSeconds = 0.04f;
// Added to each pattern offset: the single bullet of pattern 1, at y -0.6, starts 0.4 above the
// gun.
const Vector3 kMuzzle(0.0f, 1.0f, 0.0f);

// Levels 6 to 14 shorten the period by 7 % a level.
constexpr int kFirstFasterLevel = 6;
constexpr std::array<float, 9> kPeriodFactors = {0.93f, 0.86f, 0.79f, 0.72f, 0.65f, 0.58f, 0.51f, 0.44f, 0.37f};

// Patterns 1 to 6; 6 is the arrow of 5 again.
const std::array<Shoot_Player3::Pattern, Shoot_Player3::kPatterns> kPatternTable = {{
    {1, {{0.0f, -0.6f}}},
    {2, {{1.0f / 14.0f, 0.3f}, {-1.0f / 14.0f, 0.3f}}},
    {3, {{1.0f / 7.0f, -0.075f}, {0.0f, 0.0f}, {-1.0f / 7.0f, -0.075f}}},
    {4, {{3.0f / 14.0f, -0.1875f}, {1.0f / 14.0f, -0.0625f}, {-1.0f / 14.0f, -0.0625f}, {-3.0f / 14.0f, -0.1875f}}},
    {5, {{2.0f / 7.0f, -0.25f}, {1.0f / 7.0f, -0.125f}, {0.0f, 0.0f}, {-1.0f / 7.0f, -0.125f}, {-2.0f / 7.0f, -0.25f}}},
    {5, {{2.0f / 7.0f, -0.25f}, {1.0f / 7.0f, -0.125f}, {0.0f, 0.0f}, {-1.0f / 7.0f, -0.125f}, {-2.0f / 7.0f, -0.25f}}},
}};

}  // namespace

float Shoot_Player3::FIRE(int no) {
    // Level 6 maps to index 0 and level 14 to index 8; levels outside that range keep the full
    // period. With fireRate 0.1, level 10 waits 0.065 s.
    const int i = no - kFirstFasterLevel;
    if (i < 0 || i >= static_cast<int>(kPeriodFactors.size())) return 1.0f;
    return kPeriodFactors[i];
}

const Shoot_Player3::Pattern& Shoot_Player3::PatternOf(int m) {
    if (m < 1 || m > kPatterns) m = kPatterns;
    return kPatternTable[m - 1];
}

void Shoot_Player3::OnFirstFrame() {
    scale *= Done_GameController::heSoTiLeManHinh;
    if (chuadan) chuadan->ReserveChildren(chuadan->childCount() + kShotRoom);
}

void Shoot_Player3::OnFrame() {
    if (!IsFire || sodan == 0) return;
    CountDown2 += Time::deltaTime();
    if (CountDown2 <= fireRate * FIRE(sodan)) return;
    CountDown2 = 0.0f;
    FireAll(sodan);
}

void Shoot_Player3::OnDeactivate() {
    // The sound alternation carries on; only the level and the timer start over.
    CountDown2 = 0.0f;
    sodan = 0;
}

void Shoot_Player3::congdan(int level) {
    sodan = level;
    if (level != 0) IsFire = true;
}

void Shoot_Player3::pow() {
    sodan = kPowerLevel;
    IsFire = true;
}

void Shoot_Player3::FireAll(int no) {
    switch (no) {
        case 1: Fire1(); break;
        case 2: Fire2(); break;
        case 3: Fire3(); break;
        case 4: Fire4(); break;
        case 5: Fire5(); break;
        // Levels without a case of their own get the five-bullet arrow, so from level 6 to 14 only
        // the period improves.
        default: Fire6(); break;
    }
}

void Shoot_Player3::Play() {
    AudioSource* next = isPlay ? sound.get() : sound2.get();
    // The turn passes even when the chosen source is missing, so with one sound set every second
    // volley plays none.
    isPlay = !isPlay;
    if (next) next->Play();
}

void Shoot_Player3::Volley(int pattern) {
    Play();
    Loesang();
    const Pattern& p = PatternOf(pattern);
    const Vector3 base = transform().position() + kMuzzle;
    for (int i = 0; i < p.count; ++i) {
        const Vector3 at = base + Vector3(p.offsets[i].x, p.offsets[i].y, 0.0f);
        GameObject* shot = ObjectPool::Spawn(dan.get(), at, Quaternion::identity());
        dandich = shot;
        if (!shot) continue;
        shot->transform().SetParent(chuadan.get(), true);
        if (Move* mover = shot->GetComponent<Move>()) mover->SetGocSpeed(0.0f, speed, heSoGiaToc, ScaleBandau * scale, heSoTangScale);
    }
}

void Shoot_Player3::Loesang() {
    if (!loesang) return;
    loesang->SetActive(true);
    CallLater("tatloesang", kFlashSeconds, [this] { tatloesang(); });
}

void Shoot_Player3::tatloesang() {
    if (loesang) loesang->SetActive(false);
}
