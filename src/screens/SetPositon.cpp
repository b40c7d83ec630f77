/*
 * Runs a ring of places that turns one step at a time, with the middle place largest and its two
 * neighbours next. ResetVitri lays the ring out and sets the step angle and count that Turn
 * depends on. Turns come from vertical swipes and from an opening spin that runs until its stored
 * key is set. Both also step the hangar's player, so that it moves along with the ring.
 */
#include "screens/SetPositon.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "progression/FormFighter.h"
#include "progression/FormShopCoin.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

constexpr const char* kSpun = "daxoay";

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

Transform* Place(Transform& ring, int i) { return i >= 0 && i < ring.childCount() ? ring.GetChild(i) : nullptr; }

Transform* Picture(Transform* place) { return place && place->childCount() > 0 ? place->GetChild(0) : nullptr; }

}  // namespace

void SetPositon::ResetVitri() {
    Transform& ring = transform();
    a = ring.childCount();
    // Five places give steps of 72 degrees; an empty ring gets 0 instead of a division by zero.
    goc = a > 0 ? 360.0f / static_cast<float>(a) : 0.0f;
    for (int i = 0; i < a; ++i) {
        Transform& place = *ring.GetChild(i);
        // Rotating a vector keeps its length, so laying the ring out again finds the same radius.
        const float radius = place.localPosition().magnitude();
        const float z = goc * static_cast<float>(i);
        place.SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
        place.SetLocalEulerAngles(Vector3(0.0f, 0.0f, z));
        // The editor places fix only the radius.
        place.SetLocalPosition(Quaternion::Euler(Vector3(0.0f, 0.0f, z)) * Vector3(-radius, 0.0f, 0.0f));
        // The opposite angle cancels the place's rotation and keeps the picture upright.
        if (Transform* picture = Picture(&place)) picture->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -z));
    }
    mid = 0;
    // With one place all three indexes are 0, and the loop below skips it to keep the middle
    // scale. With none, `down` is -1 and Place returns null.
    up = a <= 1 ? 0 : 1;
    down = a - 1;
    if (Transform* p = Place(ring, mid)) p->SetLocalScale(Vector3(scale1, scale1, scale1));
    for (int i : {up, down})
        if (i != mid)
            if (Transform* p = Place(ring, i)) p->SetLocalScale(Vector3(scale2, scale2, scale2));
}

void SetPositon::CungChieu() { Turn(true); }
void SetPositon::NguocChieu() { Turn(false); }

void SetPositon::Turn(bool forward) {
    // Until ResetVitri has counted some places there is nothing to turn.
    if (a <= 0) return;
    mid += forward ? 1 : -1;
    xoay.z += forward ? -goc : goc;
    if (xoay.z > 360.0f) xoay.z -= 360.0f;
    if (xoay.z < -360.0f) xoay.z += 360.0f;
    Transform& ring = transform();
    Tweens::Rotate(ring, xoay, time);
    for (int i = 0; i < a; ++i)
        if (Transform* picture = Picture(Place(ring, i))) Tweens::Rotate(*picture, Vector3(0.0f, 0.0f, 0.0f), time);
    // The indexes wrap round: with five places, a forward step from 4 gives mid 0, up 1 and down
    // 4.
    if (mid < 0) mid = a - 1;
    if (mid >= a) mid = 0;
    up = mid + 1 >= a ? 0 : mid + 1;
    down = mid - 1 < 0 ? a - 1 : mid - 1;
    for (int i = 0; i < a; ++i) {
        const float s = i == mid ? scale1 : (i == up || i == down) ? scale2 : scale3;
        // Place is not tested for null here, so the ring must still have the `a` children counted
        // by ResetVitri.
        Tweens::Scale(*Place(ring, i), s, time);
    }
}

Vector3 SetPositon::World(Vector2 screen) const {
    const Camera* camera = Camera::main();
    return camera ? camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f)) : Vector3(screen.x, screen.y, 0.0f);
}

void SetPositon::OnFrame() {
    FormFighter* hangar = ui ? ui->formFighter.get() : nullptr;
    // The coin shop over the hangar, the wait cover and the tutorial take the swipes.
    const FormShopCoin* shop = ui ? ui->FormShopCoin_.get() : nullptr;
    const bool blocked = (shop && shop->gameObject().activeInHierarchy()) || Shown(wait) || Shown(TutorialStep2);
    if (!blocked && Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            m = World(touch.position);
            down_ = true;
        } else if (touch.phase == TouchPhase::Ended && down_ && m.x > -1.0f) {
            down_ = false;
            n = World(touch.position);
            const float d = n.y - m.y;
            // An upward swipe steps forward and a downward one back; anything within kSwipe either
            // way is ignored.
            if (d > kSwipe) {
                if (hangar) hangar->NextPlayer();
                CungChieu();
            } else if (d < -kSwipe) {
                if (hangar) hangar->PreviousPlayer();
                NguocChieu();
            }
        }
    }

    Transform* parent = transform().parent();
    // The opening spin needs a visible parent and ends for good once its key is stored.
    if (!parent || !parent->gameObject().activeInHierarchy() || Store::HasKey(kSpun)) return;
    if (sovong == kSpinSteps) {
        Store::SetInt(kSpun, 1);
    } else if (sovong < kSpinSteps && isxoay) {
        StartRoutine(Movexoay());
    }
}

Routine SetPositon::Movexoay() {
    // Cleared before the wait, or OnFrame would start another routine on every frame of it.
    isxoay = false;
    // Counted before the wait, so the key may be stored while the last step is still pending; that
    // step still turns the ring.
    ++sovong;
    co_await Seconds(timetoxoay);
    // Each wait is a fifth longer than the one before, so the spin slows down: 0.1 s, then 0.12,
    // then 0.144.
    timetoxoay *= 1.2f;
    if (FormFighter* hangar = ui ? ui->formFighter.get() : nullptr) hangar->NextPlayer();
    CungChieu();
    isxoay = true;
}
