/*
 * Chooses the window or the null backend from the options and the environment. Open returns a
 * backend that is already open, so the caller goes straight to polling and presenting.
 */
#include "platform/app/BackendFactory.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/window/Screenshot.h"
#include "platform/window/WindowBackend.h"

namespace platform {

namespace {
bool Set(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as not set.
    return v && *v;
}
}  // namespace

bool BackendFactory::DisplayPresent() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

std::unique_ptr<AppBackend> BackendFactory::Open(const AppOptions& options, World& world) {
    if (!options.headless && DisplayPresent()) {
        auto window = std::make_unique<WindowBackend>();
        if (window->Open(world)) return window;
        Log::Warning("Running without a window");
    }
    auto null = std::make_unique<NullBackend>();
    if (!null->Open(world)) return nullptr;
    return null;
}

bool BackendFactory::WriteScreenshot(const AppOptions& options, World& world) {
    // Having no file to write counts as success, so the caller's exit status is unaffected.
    return options.screenshotFile.empty() || Screenshot::Write(world, options.screenshotFile);
}

}  // namespace platform
