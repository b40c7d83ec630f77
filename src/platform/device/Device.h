#pragma once

#include <string>

namespace platform {

// Facts of the device and the application, for the current world.
class Device {
public:
    // A hexadecimal id made once per installation and kept in the data folder.
    static const std::string& uniqueId();
    // The system language as a name ("English", "Vietnamese", "Japanese", ...), from
    // LANGUAGE, LC_ALL, LC_MESSAGES or LANG; "Unknown" for a language without a name here.
    static std::string systemLanguage();
    // The region of the system locale ("VN" of vi_VN.UTF-8); empty when it names none.
    static std::string region();
    // The standard name of the time zone ("Asia/Ho_Chi_Minh"), "UTC" when none is set.
    static std::string timeZone();
    static std::string appId();
    static std::string appVersion();
    // Where the game keeps the player's files; empty when it keeps none (tests).
    static const std::string& dataFolder();
    // Ends the game after the current frame.
    static void Quit(int exitCode = 0);
};

}  // namespace platform
