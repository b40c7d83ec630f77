#pragma once

#include <string>
#include <vector>

#include "platform/app/AppOptions.h"

namespace platform {

// Parses the executable's flags.
class CommandLine {
public:
    struct Result {
        AppOptions options;
        bool ok = true;
        std::string error;  // what was wrong, when not ok
    };
    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage(const std::string& program);
};

}  // namespace platform
