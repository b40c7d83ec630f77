#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What the command line asks of a run.
struct AppOptions {
    bool headless = false;
    long long frames = -1;  // -1: until the game quits
    std::optional<uint64_t> seed;
    std::string inputFile;
    std::string dataDir;
    std::string saveDir;
    std::string screenshotFile;
    // The portrait screen size of the run, in pixels; 0 keeps the default.
    int screenWidth = 0;
    int screenHeight = 0;
    bool help = false;
    bool version = false;
};

}  // namespace platform
