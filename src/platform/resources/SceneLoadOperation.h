#pragma once

#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

// A scene load in progress. Its progress rises to 0.9 while the scene "loads" and holds there
// until activation is allowed; then the scene replaces the current one and the load is done.
// Routines wait for it with `co_await *operation;`.
class SceneLoadOperation : public std::enable_shared_from_this<SceneLoadOperation> {
public:
    static constexpr float kReadyProgress = 0.9f;

    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    // While false, the load waits at 0.9 without replacing the scene.
    bool allowActivation = true;

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

    WaitAwaiter operator co_await() const;

private:
    friend class SceneLoader;

    std::string sceneName_;
    float progress_ = 0.0f;
    int framesLoading_ = 0;
    bool done_ = false;
};

}  // namespace platform
