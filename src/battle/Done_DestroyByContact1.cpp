/*
 * Sorts whatever the ship touches by its tag and runs the ship's timed shield. OnTriggerEnter
 * passes coins and pickups on to the battle controller, and a "battu" pickup to vodich. Raising
 * the shield goes through tat, which switches the ship's circles off; a delayed call named "bat"
 * switches them on again and hides the bubble. Both shield lengths share that call name, so
 * cancelling by name drops whichever end is pending.
 */
#include "battle/Done_DestroyByContact1.h"

#include <vector>

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"
#include "progression/Control_VipSystem.h"
#include "screens/SystemEffectVip.h"
#include "weapons/AddForce.h"
#include "weapons/all_controler_ofPresent.h"
#include "weapons/battu.h"

using namespace platform;

namespace {

void Play(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}

// The list of the ship's circles; its room is kept (the shield goes on and off through a
// battle).
std::vector<CircleCollider2D*>& CircleRoom() {
    static thread_local std::vector<CircleCollider2D*> spare;
    return spare;
}

}  // namespace

void Done_DestroyByContact1::OnCreate() {
    // The shield first changes in battle: the list takes its room with the ship.
    std::vector<CircleCollider2D*>& circles = CircleRoom();
    circles.clear();
    gameObject().GetComponentsInChildren(circles, true);
    circles.clear();
}

// Also false for an object without all_controler_ofPresent. Callers test the result before they
// give the reward, so an object already marked isDestroy pays nothing.
bool Done_DestroyByContact1::Take(GameObject& pickup) {
    auto* present = pickup.GetComponent<all_controler_ofPresent>();
    if (!present || present->isDestroy) return false;
    control_present = present;
    present->Destroy();
    return true;
}

void Done_DestroyByContact1::OnTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    // This may still be null: a coin is then recycled without being counted, and a "battu" pickup
    // still raises the shield.
    Done_GameController* c = gameController ? gameController.get() : Done_GameController::Current;
    if (o.CompareTag("DuiGa")) {
        // The leading :: is needed because the member battu hides the class of the same name.
        if (!::battu::StillOut(o)) return;
        auto* coin = o.GetComponent<AddForce>();
        // Read before Recycle hands the coin back to the pool. A coin without AddForce counts as
        // 1.
        const int value = coin ? coin->sotien : 1;
        ObjectPool::Recycle(&o);
        if (c) c->AddCoinBonus(value);
        Play(value == 2 ? Gem : eat);
        return;
    }
    if (o.CompareTag("battu")) {
        ObjectPool::Recycle(&o);
        vodich();
        return;
    }
    if (o.CompareTag("Destroy") || o.CompareTag("Player") || o.CompareTag("dan") || !c) return;
    if (o.CompareTag("congmang")) {
        if (!::battu::StillOut(o)) return;
        ObjectPool::Recycle(&o);
        c->congmang(1);
    } else if (o.CompareTag("congdan")) {
        if (Take(o)) c->Addition_Bullet(1);
    } else if (o.CompareTag("pow")) {
        if (Take(o)) c->Turn_On_StatePow();
    } else {
        const std::string& tag = o.tag();
        // "type3" passes on 3, while "type7" and "type10" fail. The length test comes first so
        // that tag[4] exists, and Take comes last so that an unmatched object is not used up.
        if (tag.size() == 5 && tag.starts_with("type") && tag[4] >= '0' && tag[4] <= '6' && Take(o))
            c->Translate_Type_Player(tag[4] - '0');
    }
}

void Done_DestroyByContact1::SetShipCircles(bool on) {
    // Taken out while in use, so that a call from a collider's hook gets a list of its own.
    std::vector<CircleCollider2D*>& spare = CircleRoom();
    std::vector<CircleCollider2D*> circles = std::move(spare);
    circles.clear();
    gameObject().GetComponentsInChildren(circles, true);
    for (auto* circle : circles)
        if (circle->enabled() != on) circle->SetEnabled(on);
    circles.clear();
    // Hands the grown capacity back for the next change; the list is emptied first so that no
    // collider pointer outlives the call.
    spare = std::move(circles);
}

void Done_DestroyByContact1::tat() {
    if (battu) battu->SetActive(true);
    SetShipCircles(false);
}

void Done_DestroyByContact1::bat() {
    SetShipCircles(true);
    DefaultImmotal();
}

// Restores the short shield's look, own picture on and child 0 off, because Settime reverses both
// and vodich does not set them.
void Done_DestroyByContact1::DefaultImmotal() {
    if (!battu) return;
    if (auto* image = battu->GetComponent<SpriteRenderer>()) image->SetEnabled(true);
    if (battu->transform().childCount() > 0) battu->transform().GetChild(0)->gameObject().SetActive(false);
    battu->SetActive(false);
}

void Done_DestroyByContact1::vodich() {
    // Without this, a bubble taken 3 seconds into an earlier one would drop after 2 more seconds
    // instead of 5.
    CancelCall("bat");
    tat();
    if (battu)
        if (auto* animator = battu->GetComponent<Animator>()) animator->SetEnabled(true);
    CallLater("bat", kShortShield, [this] { bat(); });
}

void Done_DestroyByContact1::vodich2() {
    tat();
    if (battu)
        if (auto* animator = battu->GetComponent<Animator>()) animator->SetEnabled(false);
    const int bonus = VipSystem ? VipSystem->BenefitInt(8) : 0;
    // A benefit of 10 gives 20 + 10 = 30 seconds. A pending "bat" is not cancelled here; Settime
    // does that before it calls.
    CallLater("bat", kLongShield + static_cast<float>(bonus), [this] { bat(); });
    if (Store::GetInt("currentVip") > 5 && EffectSystem) EffectSystem->ShowEffectVip(0);
}

void Done_DestroyByContact1::Settime() {
    // An inactive ship gets no shield, and a pending end stays as it was.
    if (!gameObject().activeInHierarchy()) return;
    CancelCall("bat");
    vodich2();
    if (battu) {
        if (auto* image = battu->GetComponent<SpriteRenderer>()) image->SetEnabled(false);
        if (battu->transform().childCount() > 0) battu->transform().GetChild(0)->gameObject().SetActive(true);
    }
    if (newKhien) newKhien->SetActive(false);
    if (newKhien2) newKhien2->SetActive(false);
}
