#pragma once

#include <optional>
#include <string>

namespace platform {

// What an ad stand-in does with a unit: the test's script, or the desktop's defaults.
struct AdScript {
    bool fill = true;                   // loads succeed
    std::string failMessage = "No fill";
    double loadSeconds = 0.5;           // real seconds until loaded or failed
    bool displayFails = false;          // showing fails with a display error
    // Rewarded units, when the ad closes by itself: the reward comes before the close.
    bool reward = true;
    // Seconds the ad runs (its countdown). A rewarded ad closed before the end earns nothing.
    double duration = 5.0;
    // Scripted runs: the ad closes by itself this many seconds after it is displayed.
    // Absent: a person closes it with the panel's close button.
    std::optional<double> closeAfter;
    double revenue = 0.002;             // US dollars per impression
    std::string network = "DesktopHouseAds";
    // Raise the events from another thread (they still reach the game on the main thread).
    bool fromWorkerThread = false;
};

// The ad information events carry.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER", "APP_OPEN"
    double revenue = 0.0;
};

struct AdError {
    int code = 0;
    std::string codeName;  // the code's name, as logs print it
    std::string message;
};

}  // namespace platform
