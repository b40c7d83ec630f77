#pragma once

#include <string>

#include "platform/core/WorldModule.h"

namespace platform {

// The device facts of one world that are not read from the environment on each call.
class DeviceState : public WorldModule {
public:
    static constexpr const char* kIdFileName = "device-id";

    explicit DeviceState(World& world) : WorldModule(world) {}

    // The user's data folder of the game (the store, the device id, logs); empty in tests,
    // which keep nothing on disk.
    void SetDataFolder(std::string folder);
    const std::string& dataFolder() const { return dataFolder_; }

    // Made once: kept in the data folder, or derived from the world's seed without one.
    const std::string& uniqueId();

private:
    std::string dataFolder_;
    std::string uniqueId_;
};

}  // namespace platform
