/*
 * Drives a steady beam instead of bullets: congdan and pow set its damage, width and ball size
 * once per call, and TurnOffFire hides it. Both run the same three steps in order. SwitchOn must
 * come first, because it picks the skinned or plain look and fills heso, dame2, Line and ball,
 * which Damage and Shape then rely on.
 */
#include "weapons/Shoot_Player5.h"

#include "battle/GivePresentToIntroduce.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/Control_VipSystem.h"
#include "weapons/LightningDame.h"
#include "weapons/Move_type0.h"

using namespace platform;

namespace {

// Equals 65 * level + 100 at level 18, so the power beam's damage matches that level, while its
// width and ball size are close to level 11's 0.98 and 25.3.
constexpr int kPowerFactor = 1270;
constexpr float kPowerWidth = 1.0f;
constexpr float kPowerBall = 25.0f;

// Null when the look is unset or has too few children; callers have to test for it.
GameObject* Part(const Ref<GameObject>& look, int index) {
    if (!look || look->transform().childCount() <= index) return nullptr;
    return &look->transform().GetChild(index)->gameObject();
}

}  // namespace

void Shoot_Player5::TurnOffFire() {
    if (danset) danset->SetActive(false);
}

void Shoot_Player5::SwitchOn() {
    if (danset) dame2 = danset->GetComponent<LightningDame>();
    const bool skin = ControlSkin::SkinActive(kFighter, namePlayerPreftMoi);
    if (Laze) Laze->SetActive(!skin);
    if (Laze1) Laze1->SetActive(skin);
    heso = skin ? kSkinFactor : 1.0f;
    const Ref<GameObject>& look = skin ? Laze1 : Laze;
    GameObject* line = Part(look, 0);
    Line = line ? line->GetComponent<LineRenderer>() : nullptr;
    ball = Part(look, 1);
    if (danset) danset->SetActive(true);
}

float Shoot_Player5::Damage(int factor) const {
    const int P = Store::GetInt("power" + std::to_string(kFighter));
    const float gift =
        GivePresentToIntroduce::Current ? GivePresentToIntroduce::Current->DameGivePresentToIntroduce[kFighter] : 1.0f;
    const float V = Control_VipSystem::Current ? Control_VipSystem::Current->BenefitFloat(6) : 1.0f;
    const float C = Store::GetFloat("hesodame" + std::to_string(kFighter));
    // The power times the level's factor is a whole number before the fractions come in.
    const int whole = P * factor;
    // With P at 20, level 5 has factor 425, so whole is 8500 and the damage 850 before heso, gift,
    // V and C.
    return Move_type0::Checked(heso * static_cast<float>(whole) * 0.1f * gift * V * C, kFighter);
}

void Shoot_Player5::Shape(float width, float ballScale) {
    berong = width;
    if (Line) Line->SetWidth(width, width);
    if (ball) {
        Vector3 s = ball->transform().localScale();
        // Only x is replaced, so the ball keeps its own y and z scale.
        s.x = ballScale;
        ball->transform().SetLocalScale(s);
    }
}

void Shoot_Player5::congdan(int level) {
    SwitchOn();
    if (dame2) dame2->lightdame = Damage(65 * level + 100);
    const float n = static_cast<float>(level);
    Shape(0.1f + 0.08f * n, 2.3f * n);
}

void Shoot_Player5::pow() {
    SwitchOn();
    if (dame2) dame2->lightdame = Damage(kPowerFactor);
    Shape(kPowerWidth, kPowerBall);
}
