#include "screens/WaitForLoad.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

void WaitForLoad::OnFirstFrame() {
    Show(0.0f);
    StartRoutine(Load());
}

Routine WaitForLoad::Load() {
    co_await NextFrame();
    operation_ = Resources::LoadSceneAsync(kGameScene);
    operation_->allowActivation = false;
    // Keep our own hold on the load: the scene change destroys this component mid-loop.
    std::shared_ptr<SceneLoadOperation> op = operation_;
    float shown = Time::unscaledDeltaTime();
    while (!op->isDone()) {
        Show(op->progress());
        // A phone has no key to press: once the scene is ready and the logo has played, the
        // game comes up by itself. The loader's progress may fall a rounding step short of 0.9.
        if (op->progress() >= SceneLoadOperation::kReadyProgress - 1e-4f && shown >= kShortestShowSeconds)
            op->allowActivation = true;
        co_await NextFrame();
        shown += Time::unscaledDeltaTime();
    }
}

void WaitForLoad::Show(float progress) {
    // 0.9 in single precision is a hair below it: a held load reads 90%, not 89%.
    if (mytext) mytext->SetText(std::to_string(static_cast<int>(progress * 100.0f + 1e-3f)) + "%");
    if (myImage) myImage->fillAmount = progress;
}
