/*
 * Activation switches on one slot of index 0 to 2, or nothing if that slot is empty; deactivation
 * switches off all three, as the choice is not kept.
 */
#include "foundation/ControlBgrInGame.h"

#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RefVisitor.h"

using namespace platform;

void ControlBgrInGame::OnActivate() {
    if (GameObject* chosen = bgr[static_cast<size_t>(Random::Range(0, 3))]) chosen->SetActive(true);
}

void ControlBgrInGame::OnDeactivate() {
    for (const Ref<GameObject>& background : bgr) {
        if (background) background->SetActive(false);
    }
}

void ControlBgrInGame::VisitRefs(RefVisitor& visitor) { visitor(bgr); }
