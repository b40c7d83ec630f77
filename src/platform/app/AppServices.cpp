/*
 * Checks the data folder, points the resources and settings at it, then prepares the save folder.
 * A bad data folder makes Start return false, while an unusable save folder only costs persistence
 * and still returns true.
 */
#include "platform/app/AppServices.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DeviceState.h"
#include "platform/resources/Resources.h"
#include "platform/settings/SettingsTable.h"
#include "platform/store/KeyValueStore.h"

namespace platform {

namespace fs = std::filesystem;

std::string AppServices::DefaultSaveFolder() {
    // An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/vexora.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return (fs::path(data) / "vexora").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "vexora").string();
    return (fs::current_path() / "vexora-save").string();
}

bool AppServices::Start(World& world, const AppOptions& options) {
    const std::string dataDir = options.dataDir.empty() ? Resources::dataDir() : options.dataDir;
    std::error_code ec;
    // The error_code overload does not throw on a file-system error; such a path simply counts as
    // no directory.
    if (!fs::is_directory(dataDir, ec)) {
        Log::Error("the data folder ", dataDir, " does not exist");
        return false;
    }
    if (!fs::is_regular_file(fs::path(dataDir) / kDataMarker, ec)) {
        Log::Error("the data folder ", dataDir, " lacks its resources (no ", kDataMarker, ")");
        return false;
    }
    Resources::SetDataDir(dataDir);
    world.Module<SettingsTable>().SetSources(SettingsTable::DefaultSources());

    const std::string saveDir = options.saveDir.empty() ? DefaultSaveFolder() : options.saveDir;
    fs::create_directories(saveDir, ec);
    // Tests the folder itself, because create_directories also returns false when the folder
    // already exists.
    if (!fs::is_directory(saveDir, ec)) {
        Log::Error("cannot make the save folder ", saveDir, "; progress is kept in memory only");
        return true;
    }
    world.Module<DeviceState>().SetDataFolder(saveDir);
    world.Module<KeyValueStore>().Open((fs::path(saveDir) / KeyValueStore::kFileName).string());
    return true;
}

}  // namespace platform
