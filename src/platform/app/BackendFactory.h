#pragma once

#include <memory>

#include "platform/app/AppBackend.h"
#include "platform/app/AppOptions.h"

namespace platform {

class World;

// Picks what shows the world: the window when a display is there and the run is not
// headless, else the null backend.
class BackendFactory {
public:
    // A display: DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER set.
    static bool DisplayPresent();
    // An opened backend; a window that cannot open falls back to the null backend.
    static std::unique_ptr<AppBackend> Open(const AppOptions& options, World& world);
    // Writes the screenshot the options ask for, if any; false when it could not be written.
    static bool WriteScreenshot(const AppOptions& options, World& world);
};

}  // namespace platform
