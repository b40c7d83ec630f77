/*
 * Advances only the oldest pending load, one step a frame, so a load held back from activation
 * also holds up those queued behind it.
 */
#include "platform/resources/SceneLoader.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(std::string sceneName) {
    auto op = std::make_shared<SceneLoadOperation>(std::move(sceneName));
    pending_.push_back(op);
    return op;
}

void SceneLoader::BeginFrame() {
    if (pending_.empty()) return;
    std::shared_ptr<SceneLoadOperation> op = pending_.front();
    if (op->framesLoading_ < kLoadFrames) {
        ++op->framesLoading_;
        // The three steps give 0.3, 0.6 and 0.9.
        op->progress_ = SceneLoadOperation::kReadyProgress * static_cast<float>(op->framesLoading_) / kLoadFrames;
    }
    if (op->framesLoading_ < kLoadFrames || !op->allowActivation) return;
    // The local pointer keeps the operation alive once it has left the queue.
    pending_.pop_front();
    Log::Debug("Resources: activating scene \"", op->sceneName(), "\"");
    world().LoadScene(op->sceneName());
    op->progress_ = 1.0f;
    op->done_ = true;
}

}  // namespace platform
