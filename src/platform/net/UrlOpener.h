#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/net/ProcessLauncher.h"

namespace platform {

// Opens web addresses in the desktop's browser: only http and https, handed to xdg-open as
// one argument without a shell. Anything else is refused with a log line.
class UrlOpener : public WorldModule {
public:
    explicit UrlOpener(World& world);

    // True when the address was handed to the opener.
    bool Open(std::string_view url);
    // Why an address is not opened, or empty when it may be.
    static std::string Refusal(std::string_view url);

    // Tests see the argument list instead of a started program.
    void SetLauncher(ProcessLauncher::Launch launch) { launch_ = std::move(launch); }

    void EndFrame() override { ProcessLauncher::Reap(); }

private:
    ProcessLauncher::Launch launch_;
};

// The current world's opener.
bool OpenUrl(std::string_view url);

}  // namespace platform
