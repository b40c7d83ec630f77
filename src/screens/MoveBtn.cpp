/*
 * Drags a panel vertically with the pointer, then holds it between the two stops on every frame,
 * even while the shop blocks dragging.
 */
#include "screens/MoveBtn.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// Without a main camera the raw screen point is returned unconverted.
Vector2 TouchInWorld() {
    const Vector2 p = Input::mousePosition();
    Camera* cam = Camera::main();
    if (!cam) return p;
    const Vector3 w = cam->ScreenToWorldPoint(Vector3(p.x, p.y, 0.0f));
    return {w.x, w.y};
}

}  // namespace

void MoveBtn::OnFrame() {
    if (!minishop || !minishop->activeInHierarchy()) dieukhien();
    const Vector3 p = transform().position();
    transform().SetPosition(Vector3(p.x, std::clamp(p.y, kLowest, kHighest), 0.0f));
}

void MoveBtn::dieukhien() {
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 p = transform().position();
        m2 = {p.x, p.y};
        m3 = TouchInWorld();
        // Keeping the grab offset stops the panel from jumping to the finger: pressed at -30 with
        // the panel at -40, the offset is 10, and a finger at 5 puts the panel at -5.
        m4 = m3 - m2;
    }
    if (Input::GetMouseButton(0)) {
        mousePosition = TouchInWorld();
        m1 = mousePosition - m4;
        transform().SetPosition(Vector3(transform().position().x, m1.y, 0.0f));
    }
}
