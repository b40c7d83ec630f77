/*
 * Runs two routines side by side from activation: one drives the canvas group's alpha, the other
 * plays the sounds. ReadyGo tests its sound fields again after each wait, so clearing them
 * silences whatever is still to come.
 */
#include "screens/Controler_Alpha.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

void Controler_Alpha::OnActivate() {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
    StartRoutine(Fade());
    StartRoutine(ReadyGo());
}

void Controler_Alpha::OnDeactivate() {
    Ready = nullptr;
    Go = nullptr;
}

// A title moved to another wave, or back to the pool, must not call Ready and Go there.
void Controler_Alpha::OnParentChanged() {
    Ready = nullptr;
    Go = nullptr;
}

Routine Controler_Alpha::ReadyGo() {
    if (Ready && Done_GameController::Current) Done_GameController::Current->PlaySound(Done_GameController::Current->fly2);
    co_await Seconds(1.5f);
    if (Ready) Ready->Play();
    co_await Seconds(1.0f);
    if (Go) Go->Play();
}

Routine Controler_Alpha::Fade() {
    float shown = 0.0f;
    SetAlpha(0.0f);
    while (shown < kShownSeconds) {
        co_await NextFrame();
        shown += Time::deltaTime();
        // The lower ramp wins: at 0.2 s in is 0.5, at 1.5 s both are 3.75 and clamp to 1, at 2.8 s
        // out is 0.5.
        const float in = shown / kFadeSeconds;
        const float out = (kShownSeconds - shown) / kFadeSeconds;
        SetAlpha(std::clamp(std::min(in, out), 0.0f, 1.0f));
    }
}

void Controler_Alpha::SetAlpha(float alpha) {
    if (auto* group = GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}
