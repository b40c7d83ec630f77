/*
 * Follows the ship each frame and turns trigger contacts into calls on the battle controller,
 * chosen by the other object's tag. Coins and lives are checked against the pool before they are
 * recycled, while the other items go through Take, whose guard flag lets each be used once. In
 * both ways the pickup is gone before the controller is told of it.
 */
#include "weapons/battu.h"

#include <string>

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "weapons/AddForce.h"
#include "weapons/all_controler_ofPresent.h"

using namespace platform;

bool battu::StillOut(const GameObject& pickup) {
    return pickup.activeInHierarchy() && ObjectPool::IsSpawned(&pickup);
}

void battu::OnCreate() { FollowShip(); }

void battu::OnActivate() {
    istrue = true;
    FollowShip();
}

void battu::OnDeactivate() { istrue = false; }

void battu::OnFrame() { FollowShip(); }

void battu::FollowShip() {
    if (player) transform().SetPosition(player->transform().position());
}

bool battu::Take(GameObject& pickup) {
    auto* guard = pickup.GetComponent<all_controler_ofPresent>();
    // An item without a guard component is refused, so it stays where it is and has no effect.
    if (!guard || guard->isDestroy) return false;
    control_present = guard;
    guard->Destroy();
    return true;
}

void battu::OnTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    Done_GameController* c = gameController ? gameController.get() : Done_GameController::Current;
    if (!c) return;
    if (o.CompareTag("DuiGa")) {
        if (!StillOut(o)) return;
        auto* coin = o.GetComponent<AddForce>();
        // A coin without its component counts as 1. A value of exactly 2 plays the Gem sound,
        // other values the eat sound.
        const int value = coin ? coin->sotien : 1;
        ObjectPool::Recycle(&o);
        c->AddCoinBonus(value);
        if (AudioSource* sound = value == 2 ? Gem.get() : eat.get()) sound->Play();
    } else if (o.CompareTag("congmang")) {
        if (!StillOut(o)) return;
        ObjectPool::Recycle(&o);
        c->congmang(1);
    } else if (o.CompareTag("congdan")) {
        if (Take(o)) c->Addition_Bullet(1);
    } else if (o.CompareTag("pow")) {
        if (Take(o)) c->Turn_On_StatePow();
    } else {
        const std::string& tag = o.tag();
        // The tag must be \"type\" and one digit from 0 to 6. Take comes last because it uses the
        // item up, which must not happen to an object with another tag.
        if (tag.size() == 5 && tag.starts_with("type") && tag[4] >= '0' && tag[4] <= '6' && Take(o))
            c->Translate_Type_Player(tag[4] - '0');
    }
}
