/*
 * Starts helper programs without waiting for them and collects their exit status later. Spawn
 * records each child's pid in a list shared across the process, and Reap walks that list under the
 * mutex without blocking. Every Spawn reaps first, so ended children are cleared away even if
 * nobody else calls Reap.
 */
#include "platform/net/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>

extern char** environ;

namespace platform {

namespace {

std::mutex& PidMutex() {
    static std::mutex m;
    return m;
}
std::vector<pid_t>& Children() {
    static std::vector<pid_t> pids;
    return pids;
}

}  // namespace

bool ProcessLauncher::Spawn(const std::vector<std::string>& argv, std::string* error) {
    Reap();
    if (argv.empty() || argv[0].empty()) {
        if (error) *error = "no program";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // posix_spawnp takes non-const pointers but leaves the text alone. They point into argv's
    // strings, which outlive the call.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The helper gets no terminal input and keeps quiet on ours.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    // Returns the error number directly instead of setting errno, hence strerror(rc) below.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        if (error) *error = std::strerror(rc);
        return false;
    }
    std::lock_guard lock(PidMutex());
    Children().push_back(pid);
    return true;
}

bool ProcessLauncher::OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // A name with a slash is a path and is not searched for on PATH.
    if (!path || program.empty() || program.find('/') != std::string::npos) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

void ProcessLauncher::Reap() {
    std::lock_guard lock(PidMutex());
    auto& pids = Children();
    for (size_t i = 0; i < pids.size();) {
        int status = 0;
        const pid_t r = waitpid(pids[i], &status, WNOHANG);
        // ECHILD means that the child was already collected elsewhere; keeping its pid would leave
        // it in the list for good.
        if (r == pids[i] || (r < 0 && errno == ECHILD)) {
            // The last pid fills the gap and i stays put, so that pid is checked next: with 10
            // ended, 10, 20, 30 becomes 30, 20.
            pids[i] = pids.back();
            pids.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace platform
