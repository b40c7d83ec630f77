#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts desktop helper programs (the URL opener, the notifier) directly through
// posix_spawn: the arguments reach the program as they are, no shell ever reads them.
class ProcessLauncher {
public:
    // argv[0] is looked up on PATH. True when the program started.
    using Launch = std::function<bool(const std::vector<std::string>& argv)>;

    static bool Spawn(const std::vector<std::string>& argv, std::string* error = nullptr);
    // Whether `program` is an executable on PATH.
    static bool OnPath(const std::string& program);
    // Collects helpers that have ended, so none is left a zombie.
    static void Reap();
};

}  // namespace platform
