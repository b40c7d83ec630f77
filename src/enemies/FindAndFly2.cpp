/*
 * Runs the dive as routines steered by flags. Activation starts waitbegin, which raises isbegin
 * after the start delay; from then on OnFrame starts waittotal whenever a dive is requested
 * through t, or constantly in endless mode. isControl is down while a dive is under way, so a
 * second one cannot start over it.
 */
#include "enemies/FindAndFly2.h"

#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void FindAndFly2::OnCreate() { isbegin = false; }

void FindAndFly2::OnActivate() {
    isbegin = false;
    t = false;
    isControl = true;
    StartRoutine(waitbegin());
}

Routine FindAndFly2::waitbegin() {
    co_await NextFrame();
    isbegin = false;
    co_await Seconds(timeBegin);
    isbegin = true;
}

void FindAndFly2::OnFrame() {
    if (!isbegin) return;
    if (isfindEndless) t = true;
    if (!t) return;
    if (isControl) StartRoutine(waittotal());
}

Routine FindAndFly2::waittotal() {
    isControl = false;
    if (isfindEndless) {
        t = true;
        random = Vector3(Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f), 0.0f);
        timeRD = Random::Range(0.0f, 1.0f);
        wait_for_fly = 0.0f;
        co_await Seconds(timeRD);
    } else {
        t = false;
        random = Vector3();
        timeRD = 0.0f;
        co_await Seconds(wait_for_fly);
    }
    // Taken after the wait, so the way back leads to where the enemy was when the dive began.
    mytransform = transform().localPosition();
    Done_GameController* c = Done_GameController::Current;
    if (isup) {
        Tween up = Tweens::Move(transform(), Vector3(Random::Range(-2.0f, 2.0f), 2.1f, 0.0f), timespace / 2.0f)
                       .SetEase(Ease::Linear);
        co_await up;
    }
    GameObject* ship = c ? c->player.get() : nullptr;
    if (ship) {
        Tween dive = Tweens::Move(transform(), ship->transform().position() + random, timespace).SetEase(Ease::Linear);
        co_await dive;
    } else if (isfindEndless) {
        // With no ship there is nothing to wait for, so control is returned and OnFrame tries
        // again with a new random pause.
        isControl = true;
        co_return;
    }
    if (isfindEndless) {
        isControl = true;
        co_return;
    }
    Tween back = Tweens::LocalMove(transform(), mytransform, timespace).SetEase(Ease::Linear);
    co_await back;
    isControl = true;
}

void FindAndFly2::OnDeactivate() {
    isbegin = false;
    StopAllRoutines();
    // The component also disables itself, so it must be enabled again before its next use.
    SetEnabled(false);
}

void FindAndFly2::SetUp(int typeMove, float times, float waitForFly, float timebegin) {
    timespace = times;
    wait_for_fly = waitForFly;
    timeBegin = timebegin;
    switch (typeMove) {
        case 1: isfindEndless = true; isup = false; break;
        case 2: isfindEndless = false; isup = false; break;
        case 3: isfindEndless = false; isup = true; break;
        // Any other number keeps the flags of the previous setup; only the times change.
        default: break;
    }
}
