/*
 * Activation checks that the wave is a boss wave, then queues three tweens on the boss's
 * transform, spaced by their delays. The first ends by calling Complete, which turns the collider
 * back on. The endless sway is kept in a field so that deactivation can kill it.
 */
#include "enemies/BOSS.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void BOSS::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) listgroup1 = c->groupenemy[0];
}

void BOSS::OnActivate() {
    // Tries again because the controller may not have existed at creation.
    if (!listgroup1)
        if (Done_GameController* c = Done_GameController::Current) listgroup1 = c->groupenemy[0];
    Transform* parent = transform().parent();
    // The parent's second child must exist and be active, or no entrance is played.
    GameObject* spawner = parent && parent->childCount() > 1 ? &parent->GetChild(1)->gameObject() : nullptr;
    if (!spawner || !spawner->activeInHierarchy() || !listgroup1) return;
    Transform& group = listgroup1->transform();
    // An empty group has no boss to bring in; more than two members are no boss wave.
    if (group.childCount() == 0 || group.childCount() > 2) return;
    boss = &group.GetChild(0)->gameObject();
    Transform& t = boss->transform();
    if (auto* collider = boss->GetComponent<Collider2D>()) collider->SetEnabled(false);
    t.SetPosition(Vector3(0.0f, 7.0f, 0.0f));
    const float half = timerun1 / 2.0f;
    Tweens::Move(t, Vector3(0.0f, y, 0.0f), half).SetEase(Ease::Linear).OnComplete(*this, [this] { Complete(); });
    // With timerun1 = 2 the boss reaches x = 0 at 1 s and x = -2 at 2 s, when the sway begins.
    Tweens::Move(t, Vector3(-2.0f, y, 0.0f), half).SetEase(Ease::Linear).SetDelay(half);
    // The target is worked out now, while x is still 0, so it is x = 2.
    Boss = Tweens::MoveX(t, t.position().x + 2.0f, timerun1)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo)
               .SetDelay(timerun1)
               .SetId(kSwayId);
}

void BOSS::Complete() {
    if (!boss) return;
    if (auto* collider = boss->GetComponent<Collider2D>()) collider->SetEnabled(true);
}

void BOSS::OnDeactivate() { Boss.Kill(); }
