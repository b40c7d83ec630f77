#pragma once

#include <string>

#include "platform/app/AppOptions.h"

namespace platform {

class World;

// Puts a world on its folders before the first scene: the packaged data folder (checked),
// the user's save folder with the store and the device id, and the settings.
class AppServices {
public:
    // A file every data folder has; its absence means the folder is not ours.
    static constexpr const char* kDataMarker = "settings.json";

    // False, with a log line naming the folder, when the data folder cannot serve the game.
    static bool Start(World& world, const AppOptions& options);
    // $XDG_DATA_HOME/vexora, or ~/.local/share/vexora.
    static std::string DefaultSaveFolder();
};

}  // namespace platform
