/*
 * Gives screens their opening and closing. Close brings the listed companions back at once, while
 * the screen itself goes either immediately or through two parallel routines, one fading the
 * backdrop and one deactivating the object. Their handles are kept so that a reopening or a second
 * close can cancel them.
 */
#include "screens/FormBase.h"

#include <cstdint>

#include "battle/Done_GameController.h"
#include "platform/math/Color.h"
#include "platform/resources/Resources.h"

using namespace platform;

namespace {

constexpr float kOpenAlpha = 240.0f / 255.0f;

void SetBlack(Image& image, float alpha) { image.SetColor(Color(0.0f, 0.0f, 0.0f, alpha)); }

}  // namespace

void FormBase::OnCreate() { controller = Done_GameController::Current; }

void FormBase::Open() {
    // Opening again during a delayed close keeps the screen: the pending fade and
    // deactivation would otherwise hide a screen the player has just asked for.
    StopRoutine(fade_);
    StopRoutine(deactivate_);
    gameObject().SetActive(true);
    if (imgFrameBlack) SetBlack(*imgFrameBlack, kOpenAlpha);
    isOpened = true;
    for (auto& object : ListGameObjectHideOnShow)
        if (object) object->SetActive(false);
}

void FormBase::Close() {
    // A screen that is not showing must not bring its companions back.
    if (!gameObject().activeInHierarchy()) return;
    if (imgFrameBlack && isDelayClose) {
        StopRoutine(fade_);
        StopRoutine(deactivate_);
        fade_ = StartRoutine(FadeBackdrop());
        deactivate_ = StartRoutine(DelayedDeactivate(0.5f));
    } else {
        gameObject().SetActive(false);
        isOpened = false;
    }
    for (auto& object : ListGameObjectHideOnShow)
        if (object) object->SetActive(true);
}

Routine FormBase::FadeBackdrop() {
    co_await Seconds(0.05f);
    uint8_t counter = 180;
    // Steps through 170, 160 and so on to 0. The start must stay a multiple of 10, or the unsigned
    // counter would wrap past 0 to a nearly opaque value.
    while (counter != 0) {
        counter = static_cast<uint8_t>(counter - 10);
        if (imgFrameBlack) SetBlack(*imgFrameBlack, static_cast<float>(counter) / 255.0f);
        co_await Seconds(0.01f);
    }
}

Routine FormBase::DelayedDeactivate(float duration) {
    co_await Seconds(0.1f);
    co_await Seconds(duration);
    // Cleared about 0.6 s after the close, and before the deactivation, so that the flag does not
    // depend on this routine outliving it.
    isOpened = false;
    gameObject().SetActive(false);
}

void FormBase::PlaySoundClick() {
    if (controller) controller->PlaySound(controller->coins);
}

void FormBase::GetCoin(const std::string& /*text*/) {}

void FormBase::LoadAsync(std::string name, float delay) { StartRoutine(LoadSceneAfter(std::move(name), delay)); }

// The name is taken by value because the routine outlives the caller's string.
Routine FormBase::LoadSceneAfter(std::string name, float delay) {
    co_await Seconds(delay);
    auto load = Resources::LoadSceneAsync(std::move(name));
    while (load && !load->isDone()) {
        co_await NextFrame();
    }
}
