#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {
class TrailRenderer;
class Transform;
}  // namespace platform
class FormFighter;
class FormTranformer;
class Move;
class Overlap;
class SetSkin;

// A player bullet's hit: counts its lifetime down, casts a line from its head to its tail each
// frame, hurts the first enemy on it, shows the hit effect and goes back to the pool.
class Move_type0 : public platform::Behaviour<Move_type0> {
public:
    uint32_t colliderMask = 0;
    platform::Ref<platform::Transform> dau;   // head of the hit segment
    platform::Ref<platform::Transform> cuoi;  // tail of the hit segment
    int Sothutudan = 0;                       // the fighter whose stored factors the damage reads
    float damemage = 0.0f;
    platform::Ref<platform::GameObject> hieuungvacham;  // plain hit effect
    platform::Ref<platform::GameObject> hieungmoi;      // hit effect of the fighter's skin
    bool vacham = false;
    platform::RaycastHit2D target;
    platform::Ref<platform::TrailRenderer> thistrai;
    float OldTimeToLive = 0.0f;
    platform::Ref<platform::Transform> chuadan2;  // parent of the hit effects
    float dame = 1.0f;
    bool isControltime = false;
    float ScalePatical = 0.2f;
    float TranSformUp = 0.6f;
    platform::Ref<FormTranformer> formTranformer;
    platform::Ref<FormFighter> formFighter;

    void OnCreate() override;
    // The head and tail are the copy's own children.
    void VisitRefs(platform::RefVisitor& visitor) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void Settime(float t) { OldTimeToLive = t; }
    // Back to the pool, ready for the next spawn.
    void Destroy();
    void Raycasting();

    // The damage of one hit of fighter `fighter`'s bullet with template factor `dame`, from the
    // stored factors; a non-finite result counts as 0.
    static float Formula(int fighter, float dame, const FormFighter* fighters, const FormTranformer* transformers);
    // `damage` when finite; otherwise 0, with one log line per fighter.
    static float Checked(float damage, int fighter);

private:
    platform::GameObject* HitEffect() const;

    platform::Ref<Move> move_;
    platform::Ref<Overlap> overlap_;
    platform::Ref<SetSkin> skin_;
};
