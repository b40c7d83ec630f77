#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/core/WorldModule.h"
#include "platform/resources/SceneLoadOperation.h"

namespace platform {

// Runs the asynchronous scene loads of a world, one after another, at the start of frames.
class SceneLoader : public WorldModule {
public:
    // Frames a load takes to reach 0.9.
    static constexpr int kLoadFrames = 3;

    explicit SceneLoader(World& world) : WorldModule(world) {}

    std::shared_ptr<SceneLoadOperation> LoadAsync(std::string sceneName);
    void BeginFrame() override;

private:
    std::deque<std::shared_ptr<SceneLoadOperation>> pending_;
};

}  // namespace platform
