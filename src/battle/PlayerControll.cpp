/*
 * While iscontrol is set, OnFrame lets dieukhien turn a single touch into a ship position and then
 * clamps the result to the movement box. In drag mode the ship keeps its offset from the finger;
 * in touch mode dichuyen2 glides it to the finger, and following begins once that sets a. A touch
 * that meets a button's dead zone sets b2, which holds back both glide and following. The first
 * touch of a first play also raises isRun for the waiting wave and starts a chain of delayed
 * tutorial steps.
 */
#include "battle/PlayerControll.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;

namespace {

// Half the side of the square dead zone around each on-screen button.
constexpr float kDeadZoneHalf = 0.5f;
// The ship counts as standing at the finger's target closer than this (squared).
constexpr float kAtTarget = 1e-10f;
constexpr float kStep2Delay = 0.3f;
constexpr float kStep3Delay = 1.0f;
constexpr float kCloseDelay = 1.0f;

bool Shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PlayerControll::OnCreate() {
    for (int i = 0; i < kButtons; ++i) {
        if (!buton[i]) {
            Log::Warning("Ship steering: on-screen button ", i, " is missing; it has no dead zone");
            continue;
        }
        // Zones are measured once, in world units: a button at (2, -4) covers x 1.5 to 2.5 and y
        // -4.5 to -3.5. A button moved later keeps its old zone. For a missing button all bounds
        // stay 0, and the strict comparisons in Hanchedichuyen2 then never match.
        const Vector3 p = buton[i]->transform().position();
        tren[i] = p.y + kDeadZoneHalf;
        duoi[i] = p.y - kDeadZoneHalf;
        trai[i] = p.x - kDeadZoneHalf;
        phai[i] = p.x + kDeadZoneHalf;
    }
    const float factor = Done_GameController::heSoTiLeManHinh;
    // The bounds are scaled in place, so this must run once per instance. A factor of 0.9 turns
    // 2.7 into 2.43; the vertical bounds stay as they are.
    xMin *= factor;
    xMax *= factor;
    Log::Warning("Done_GameController.heSoTiLeManHinh ", factor);
    Log::Warning("xMin ", xMin);
    Log::Warning("xMax ", xMax);
}

void PlayerControll::OnFirstFrame() {
    iscontrol = true;
    transform().SetPosition(Done_GameController::kShipStart);
    const float factor = Done_GameController::heSoTiLeManHinh;
    transform().SetLocalScale(Vector3(factor, factor, factor));
}

bool PlayerControll::FirstPlay() {
    return !Store::HasKey("Touch") && Store::GetInt("level_name") == 0;
}

void PlayerControll::OnFrame() {
    if (!iscontrol) return;
    // This stops once EndTutorialStep1 has stored "Touch"; otherwise it would show the panel again
    // after Close hides it.
    if (FirstPlay()) SetShown(Tutorial, true);
    dieukhien();
    Vector3 p = transform().position();
    // Clamping comes after steering, so a finger outside the box leaves the ship at its edge.
    p.x = Mathf::Clamp(p.x, xMin, xMax);
    p.y = Mathf::Clamp(p.y, yMin, yMax);
    p.z = 0.0f;
    transform().SetPosition(p);
}

bool PlayerControll::FingerWorldPoint(Vector3& w) {
    Camera* camera = Camera::main();
    if (!camera) {
        if (!warnedNoCamera_)
            Log::Warning("Ship steering: there is no main camera; touches do not steer");
        warnedNoCamera_ = true;
        return false;
    }
    const Vector2 screen = Input::GetTouch(0).position;
    w = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    w.z = 0.0f;
    return true;
}

void PlayerControll::dieukhien() {
    if (Shown(PausePanel) || Shown(ShopInGame)) return;

    const int fingers = Input::touchCount();
    // After a second finger the lock holds until no finger is left, so lifting one of two does not
    // make the ship jump to the other.
    if (fingers == 2) CanBeControll = false;
    if (fingers >= 1 && !CanBeControll) return;
    if (fingers == 0) {
        CanBeControll = true;
        return;
    }
    if (fingers != 1) return;

    const TouchPhase phase = Input::GetTouch(0).phase;
    if (phase == TouchPhase::Ended) {
        a = false;
        b2 = false;
        return;
    }
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
    Vector3 w;
    if (!FingerWorldPoint(w)) return;

    if (phase == TouchPhase::Began) {
        // Both modes run the first play's step, so that the first wave starts in either.
        if (FirstPlay()) {
            // EnemyLevel2::OnFrame polls this flag to start the first wave.
            isRun = true;
            EndTutorialStep1();
        }
        if (ismove) {
            // The dead zones are checked first because the glide below depends on b2.
            Hanchedichuyen2(w);
            const Vector3 target = w + tinhtien;
            if ((transform().position() - target).sqrMagnitude() >= kAtTarget && !a && !b2) {
                // The player takes over from the entrance.
                Tweens::Kill(Done_GameController::kEntranceMoveIn);
                Tweens::Kill(Done_GameController::kEntranceMoveOut);
                StartRoutine(dichuyen2());
            }
        } else {
            // An entrance tween left running would keep moving the ship against the finger.
            Tweens::Kill(Done_GameController::kEntranceMoveIn);
            Tweens::Kill(Done_GameController::kEntranceMoveOut);
            const Vector3 ship = transform().position();
            m2 = Vector2(ship.x, ship.y);
            m3 = Vector2(w.x, w.y);
            // The grab offset, finger minus ship: with the ship at (0, -3) and the finger at (1,
            // -2) it is (1, 1), so a move to (2, -2) puts the ship at (1, -3).
            m4 = m3 - m2;
        }
    } else {
        if (ismove) {
            Hanchedichuyen2(w);
            // Until the glide has ended a is false, so the tween alone moves the ship.
            if (a && !b2) transform().SetPosition(w + tinhtien);
        } else {
            mousePosition = Vector2(w.x, w.y);
            transform().SetPosition(Vector3(mousePosition.x - m4.x, mousePosition.y - m4.y, 0.0f));
        }
    }
    // A touch that steers ends the tutorial's slow motion.
    Time::SetScale(1.0f);
}

void PlayerControll::Hanchedichuyen2(const Vector3& w) {
    for (int i = 0; i < kButtons; ++i) {
        // The first two buttons count at any time, the third only while tenlua1 or tenlua2 is
        // shown, and the fourth only while battu1 or battu2 is. The mark is only set here;
        // dieukhien clears it when the touch ends.
        const bool counts = i < 2 || (i == 2 && (Shown(tenlua1) || Shown(tenlua2))) ||
                            (i == 3 && (Shown(battu1) || Shown(battu2)));
        if (counts && duoi[i] < w.y && w.y < tren[i] && trai[i] < w.x && w.x < phai[i]) b2 = true;
    }
}

Routine PlayerControll::dichuyen2() {
    Vector3 w;
    if (!FingerWorldPoint(w)) co_return;
    // The target is fixed when the glide starts; finger movement during the glide takes effect
    // once a is set.
    my = Tweens::Move(transform(), w + tinhtien, timedelay);
    co_await my;
    a = true;
}

void PlayerControll::EndTutorialStep1() {
    if (watchtoEarnCoins* gift = watchtoEarnCoins::Current) {
        Earn_gift::Earn("gold", gift->FirstPlay_GiftGold_Number);
        Earn_gift::Earn("gem", gift->FirstPlay_GiftGems_Number);
    } else {
        Log::Warning("Ship steering: no timed-reward holder; the first-play gift is not paid");
    }
    SetShown(Tutorial1, false);
    // Storing the key makes FirstPlay false, so the gift is not paid again, and later wave
    // containers start without waiting for a touch.
    Store::SetInt("Touch", 2);
    // The steps are chained: Step2 comes after 0.3 seconds, Step3 after 1.3 and Close after 2.3 in
    // total.
    CallLater("Step2", kStep2Delay, [this] { Step2(); });
}

void PlayerControll::Step2() {
    SetShown(Tutorial1, false);
    SetShown(Tutorial2, true);
    CallLater("Step3", kStep3Delay, [this] { Step3(); });
}

void PlayerControll::Step3() {
    SetShown(Tutorial2, false);
    SetShown(Tutorial3, true);
    CallLater("Close", kCloseDelay, [this] { Close(); });
}

void PlayerControll::Close() {
    SetShown(Tutorial, false);
}
