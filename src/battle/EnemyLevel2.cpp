/*
 * Activation under an object named "Parent(Clone)" leads to thuchien, which collects the children
 * and starts the routine that shows them with a wait after each. If the stored "Touch" is not 2,
 * the start is left to OnFrame, which polls PlayerControll::isRun. For the first container, the
 * routine also turns on the background ramp that OnFrame runs.
 */
#include "battle/EnemyLevel2.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

constexpr float kRushSpeed = 15.0f;
constexpr float kFirstWait = 5.0f;
constexpr float kFirstWaitLastLevel = 7.0f;
constexpr int kLastLevelIndex = 59;

}  // namespace

void EnemyLevel2::OnActivate() {
    Transform* level = transform().parent();
    if (!level || level->gameObject().name() != "Parent(Clone)") return;
    isFirst = level->childCount() > 0 && level->GetChild(0) == &transform();
    // Otherwise the first touch starts it (OnFrame).
    if (Store::GetInt("Touch") == 2) thuchien();
}

void EnemyLevel2::thuchien() {
    const int children = transform().childCount();
    if (children > kChildren)
        Log::Error("Wave container \"", gameObject().name(), "\" has ", children, " children; only the first ",
                   kChildren, " are shown");
    k = std::min(children, kChildren);
    for (int i = 0; i < k; ++i) turn[i] = &transform().GetChild(i)->gameObject();
    StartRoutine(SpawInfomationLevel());
}

Routine EnemyLevel2::SpawInfomationLevel() {
    Done_GameController* c = Done_GameController::Current;
    const float firstWait = c && c->mandangchon == kLastLevelIndex ? kFirstWaitLastLevel : kFirstWait;
    for (int i = 0; i < k; ++i) {
        // In this mode the children are never shown, but the waits between steps still pass.
        if (isFifth) {
            if (c) c->StopStation();
        } else if (turn[i]) {
            turn[i]->SetActive(true);
        }
        if (i == 0 && isFirst) {
            if (c) c->speedBgrIngame = kRushSpeed;
            t = 0.0f;
            isMove = true;
            co_await Seconds(firstWait);
        } else {
            co_await Seconds(khoangtrong);
        }
    }
}

void EnemyLevel2::OnFrame() {
    if (isMove) {
        // The ramp takes 5 seconds of delta time: at 2.5 seconds t is 0.5 and the speed is 15 - 7
        // = 8; from t = 1 on it stays at 1.
        t += Time::deltaTime() * 0.2f;
        if (Done_GameController* c = Done_GameController::Current)
            c->speedBgrIngame = t < 0.0f ? kRushSpeed : kRushSpeed - 14.0f * std::min(t, 1.0f);
    }
    if (PlayerControll::isRun) {
        Store::SetInt("Touch", 2);
        // The flag is static and must be cleared here, or the next frame would start the sequence
        // again.
        PlayerControll::isRun = false;
        thuchien();
    }
}

void EnemyLevel2::OnDeactivate() {
    isMove = false;
    PlayerControll::isRun = false;
}
