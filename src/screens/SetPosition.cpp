/*
 * Moves one of two objects onto a marker one second after activation and parks both far away on
 * deactivation.
 */
#include "screens/SetPosition.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

const Vector3 kParked(1000.0f, 1000.0f, 1000.0f);

void MoveOnto(const Ref<GameObject>& o, const Ref<GameObject>& marker) {
    if (o && marker) o->transform().SetPosition(marker->transform().position());
}

}  // namespace

// The mode is read now, not when the delay ends. Endless mode without a second object falls back
// to the first.
void SetPosition::OnActivate() {
    const Done_GameController* c = Done_GameController::Current;
    const bool endless = c && c->typePlay == TypePlay::endless;
    if (objectnguon2 && endless)
        CallLater("TamThoi2", 1.0f, [this] { TamThoi2(); });
    else
        CallLater("TamThoi", 1.0f, [this] { TamThoi(); });
}

// Both are parked whichever one was moved, so the mode need not be remembered.
void SetPosition::OnDeactivate() {
    if (ObjectNguon) ObjectNguon->transform().SetPosition(kParked);
    if (objectnguon2) objectnguon2->transform().SetPosition(kParked);
}

void SetPosition::TamThoi() { MoveOnto(ObjectNguon, vitri); }
void SetPosition::TamThoi2() { MoveOnto(objectnguon2, vitri); }
