#pragma once

#include <string>

// The player's first record on the older web interface.
struct UpToCloudAwake {
    std::string DeviceID;
    std::string UserName;
};
