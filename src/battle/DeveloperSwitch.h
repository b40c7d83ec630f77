#pragma once

#include <string_view>

// Reads the developer switches of the store. Only developer builds honour them: elsewhere
// every switch reads as absent, whatever the store holds.
class DeveloperSwitch {
public:
    static constexpr bool enabled() {
#ifdef VEXORA_DEVELOPER
        return true;
#else
        return false;
#endif
    }

    static bool Has(std::string_view key);
    // 0 when absent.
    static int GetInt(std::string_view key);
};
