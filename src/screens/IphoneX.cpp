/*
 * Shifts this object and two lists of bars when it is created, if the screen's height is at least
 * twice its width.
 */
#include "screens/IphoneX.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"

using namespace platform;

namespace {

// Adds to the current position, so each further call, or a second entry for the same object,
// shifts it again.
void MoveUp(const std::vector<Ref<GameObject>>& objects, float by) {
    for (const auto& o : objects) {
        if (!o) continue;
        Vector3 p = o->transform().localPosition();
        p.y += by;
        o->transform().SetLocalPosition(p);
    }
}

}  // namespace

void IphoneX::OnCreate() {
    const float tall = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    // 2436 by 1125 gives about 2.17 and moves the bars; 1920 by 1080 gives about 1.78 and leaves
    // them.
    if (tall < 2.0f) return;
    transform().SetLocalPosition(Vector3(0.0f, tungdo, 0.0f));
    SetPosition();
}

void IphoneX::SetPosition() {
    MoveUp(objectIphoneup, tungdo);
    MoveUp(bot, tungdo2);
}
