/*
 * Picks a level by casting rays at objects whose names are numbers. The start of a touch stores
 * the number hit in a, the end stores it in b, and matching numbers lead to the level, the lock
 * notice or nothing, depending on the stored progress. MainCamera is switched off while the
 * component is active.
 */
#include "screens/ChosenLvByRayCast.h"

#include <charconv>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "screens/FormCampaign.h"

using namespace platform;

namespace {

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void ChosenLvByRayCast::OnActivate() {
    isOpen = true;
    if (MainCamera) MainCamera->SetActive(false);
}

void ChosenLvByRayCast::OnDeactivate() {
    isOpen = false;
    if (MainCamera) MainCamera->SetActive(true);
}

bool ChosenLvByRayCast::ButtonUnder(Vector2 point, int& number) const {
    Camera* camera = Camera::main();
    if (!camera) return false;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Vector3(point.x, point.y, 0.0f)), hit, Mathf::Infinity, layerButton))
        return false;
    Transform* t = hit.transform();
    if (!t) return false;
    const std::string& name = t->gameObject().name();
    int value = 0;
    // The whole name has to be a number: "12" gives 12, while "12b" is rejected and leaves the
    // caller's value alone.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size()) return false;
    number = value;
    return true;
}

void ChosenLvByRayCast::OnFrame() {
    // An open tutorial panel blocks picking, since these rays do not pass through the UI.
    if (!isOpen || Shown(TutorialBoss) || Shown(TutorialEndless)) return;
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        int n = 0;
        if (ButtonUnder(touch.position, n)) a = n;
        return;
    }
    if (touch.phase != TouchPhase::Ended) return;
    int n = 0;
    if (!ButtonUnder(touch.position, n)) return;
    b = n;
    const int L = Store::GetInt("level_name");
    if (b != a || a == 61 || L > 61) return;
    // Numbers from 100 up skip the progress test. Below that, one level past L is open: with L at
    // 5, 6 is chosen and 7 shows the lock.
    if (a >= 100) {
        ChosenLV(a);
    } else if (a > L + 1) {
        if (Lock) Lock->SetActive(true);
    } else {
        ChosenLV(a);
    }
}

void ChosenLvByRayCast::ChosenLV(int n) {
    if (!controller) return;
    controller->luachontenman(n);
    if (controller->formCampaign && controller->formCampaign->darkChoiceLevel)
        controller->formCampaign->darkChoiceLevel->SetActive(true);
}
