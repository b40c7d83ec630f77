/*
 * Runs a player bullet from activation to its return to the pool. Each frame takes time off
 * OldTimeToLive and then tests the segment between head and tail; a hit on something with health
 * deals damemage, triggers the optional splash and effect, and ends the flight. The damage is
 * computed at creation and again on every deactivation, so a weapon can multiply it after spawning
 * without touching later flights. Move supplies the lifetime when it is given an angle and speed.
 */
#include "weapons/Move_type0.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormFighter.h"
#include "progression/FormTranformer.h"
#include "progression/SetSkin.h"
#include "screens/UIcontroler.h"
#include "weapons/Move.h"
#include "weapons/Overlap.h"

using namespace platform;

namespace {

constexpr float kControlledLifetime = 1.5f;

Vector2 Flat(const Vector3& v) { return Vector2(v.x, v.y); }

}  // namespace

// The transformer bonus and the VIP factor are added before multiplying: power 100, stored factor
// 1.5, dame 1, bonus 0.2 and VIP 1 give 100 * 1.5 * 1.2 = 180. Without a VIP system its factor is
// 1, and without transformers the bonus is 0.
float Move_type0::Formula(int fighter, float dame, const FormFighter* fighters, const FormTranformer* transformers) {
    const float G = fighters ? fighters->GetDameFighter(fighter) : FormFighter::StoredPower(fighter);
    const float h = Store::GetFloat("hesodame" + std::to_string(fighter));
    const float I = transformers ? transformers->DameIncrease(fighter) : 0.0f;
    const float V = Control_VipSystem::Current ? Control_VipSystem::Current->BenefitFloat(6) : 1.0f;
    const float damage = G * h * dame * (I + V);
    return Checked(damage, fighter);
}

float Move_type0::Checked(float damage, int fighter) {
    if (std::isfinite(damage)) return damage;
    // A bad stored factor must not turn an enemy's health into NaN.
    static std::array<bool, Done_GameController::kFighters + 1> reported{};
    // Fighter numbers out of range share the extra last slot, so they neither index outside the
    // array nor log more than once between them.
    const int slot = fighter >= 0 && fighter < Done_GameController::kFighters ? fighter : Done_GameController::kFighters;
    if (!reported[slot]) {
        reported[slot] = true;
        Log::Error("Player bullet: the damage of fighter ", fighter,
                   " is not a number (a stored factor is broken); its shots deal 0");
    }
    return 0.0f;
}

void Move_type0::OnCreate() {
    move_ = GetComponent<Move>();
    overlap_ = GetComponent<Overlap>();
    skin_ = GetComponent<SetSkin>();
    thistrai = GetComponent<TrailRenderer>();
    if (Done_GameController* c = Done_GameController::Current) {
        chuadan2 = c->ParentOfEffect;
        if (UIcontroler* ui = c->UIcontrol.get()) {
            formTranformer = ui->formTranformer;
            formFighter = ui->formFighter;
        }
    }
    const float x = transform().localScale().x;
    // The offsets are overwritten in place, so running this again on the same copy would scale
    // them a second time.
    if (dau) dau->SetLocalPosition(dau->localPosition() * x);
    if (cuoi) cuoi->SetLocalPosition(cuoi->localPosition() * x);
    damemage = Formula(Sothutudan, dame, formFighter.get(), formTranformer.get());
    if (thistrai && thistrai->enabled()) thistrai->SetSortingLayerName("Default");
}

void Move_type0::OnActivate() {
    // Replaces whatever lifetime the last flight left; other bullets rely on the launch to set
    // theirs.
    if (isControltime) OldTimeToLive = kControlledLifetime;
    if (thistrai) thistrai->SetEnabled(true);
}

void Move_type0::OnDeactivate() {
    // Every way back to the pool lands here: the trail must not streak to the next spawn point,
    // and the next flight starts from the formula's value, whatever multiplied it in this one.
    if (thistrai) thistrai->SetEnabled(false);
    // An object being destroyed has no next flight to prepare, so the stored factors are not read
    // for it.
    if (gameObject().destroyed()) return;
    damemage = Formula(Sothutudan, dame, formFighter.get(), formTranformer.get());
}

void Move_type0::OnFrame() {
    OldTimeToLive -= Time::deltaTime();
    if (OldTimeToLive <= 0.0f) {
        // An expired bullet returns before the cast and cannot hit anything in its last frame.
        Destroy();
        return;
    }
    Raycasting();
}

void Move_type0::Destroy() {
    if (thistrai) thistrai->SetEnabled(false);
    ObjectPool::Recycle(&gameObject());
    transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    // Speed 0 also sets OldTimeToLive to infinity, so the next launch must set a speed or a
    // lifetime unless isControltime does so on activation. This overload leaves acceleration,
    // growth and base scale as they were.
    if (move_) move_->SetGocSpeed(0.0f, 0.0f);
}

// The skin's effect needs the skin component, an assigned effect and an active skin; otherwise the
// plain one is used, which may be null.
GameObject* Move_type0::HitEffect() const {
    if (skin_ && hieungmoi && skin_->SkinActive()) return hieungmoi.get();
    return hieuungvacham.get();
}

void Move_type0::Raycasting() {
    if (!dau || !cuoi) return;
    // Head and tail are the bullet's children: placed through the bullet's own transform.
    const Transform& self = transform();
    const Vector3 head = dau->parent() == &self ? self.TransformPoint(dau->localPosition()) : dau->position();
    const Vector3 tail = cuoi->parent() == &self ? self.TransformPoint(cuoi->localPosition()) : cuoi->position();
    target = Physics2D::Linecast(Flat(head), Flat(tail), colliderMask);
    vacham = static_cast<bool>(target);
    if (!vacham) return;
    Done_DestroyByContact* health = target.collider->gameObject().GetComponent<Done_DestroyByContact>();
    // A collider without health does not stop the bullet, which flies on and casts again next
    // frame.
    if (!health) return;

    // Damage, splash and effect all come before Destroy: the return to the pool recomputes
    // damemage, and the effect is placed from the bullet's current position.
    health->Vacham(damemage);
    if (overlap_ && overlap_->enabled()) overlap_->Overlapthis();
    if (GameObject* effect = HitEffect()) {
        const Vector3 at = transform().position() + Vector3(0.0f, TranSformUp, 0.0f);
        if (GameObject* copy = ObjectPool::Spawn(effect, at, Quaternion::identity())) {
            copy->transform().SetParent(chuadan2.get(), true);
            copy->transform().SetLocalScale(Vector3(ScalePatical, ScalePatical, ScalePatical));
        }
    }
    Destroy();
}

void Move_type0::VisitRefs(RefVisitor& visitor) {
    visitor(dau);
    visitor(cuoi);
}
