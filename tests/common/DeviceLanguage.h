#pragma once

#include <cstdlib>

namespace testing_support {

// The device language for one test, from the locale variables the device reads.
class DeviceLanguage {
public:
    explicit DeviceLanguage(const char* locale) {
        for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(var);
        setenv("LANG", locale, 1);
    }
    ~DeviceLanguage() { unsetenv("LANG"); }
};

}  // namespace testing_support
