#pragma once

#include <memory>

#include "platform/app/AppBackend.h"
#include "platform/app/AppOptions.h"
#include "platform/core/World.h"

namespace platform {

// The frame loop of the executable.
class App {
public:
    App(AppOptions options, SceneBuilder builder, std::string firstScene);
    // Runs until the game quits or the frame count is reached; the process exit status.
    int Run();

private:
    AppOptions options_;
    SceneBuilder builder_;
    std::string firstScene_;
};

}  // namespace platform
