/*
 * Places a single copy of the pickup template under the controller's bullet container on the first
 * frame, at the container's own position and rotation rather than this object's.
 */
#include "battle/sinhqua.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using namespace platform;

void sinhqua::OnFirstFrame() {
    Done_GameController* c = Done_GameController::Current;
    Transform* box = c ? c->ParentOfBuletEnemy.get() : nullptr;
    if (!tangdan || !box) {
        Log::Warning("sinhqua: ", gameObject().name(), " lacks its pickup template or the bullet container");
        return;
    }
    const Vector3 at = box->position();
    const Quaternion turn = box->rotation();
    GameObject& copy = world().Clone(*tangdan, box, &at, &turn);
    // Fixes the local scale at 1 whatever scale the template carries.
    copy.transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
}
