/*
 * Checks an address first and then passes it to a replaceable launch function, which by default
 * spawns the program. Open takes any text from Refusal as a reason to log and stop, so nothing is
 * launched for a refused address.
 */
#include "platform/net/UrlOpener.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/Url.h"

namespace platform {

UrlOpener::UrlOpener(World& world) : WorldModule(world) {
    launch_ = [](const std::vector<std::string>& argv) {
        std::string error;
        if (ProcessLauncher::Spawn(argv, &error)) return true;
        Log::Warning("UrlOpener: could not start ", argv[0], ": ", error);
        return false;
    };
}

std::string UrlOpener::Refusal(std::string_view url) {
    const std::string scheme = Url::Scheme(url);
    if (scheme != "http" && scheme != "https") {
        return scheme.empty() ? "it has no scheme" : "the scheme \"" + scheme + "\" is not http or https";
    }
    if (Url::Origin(url).empty()) return "it has no host";
    // The unsigned type keeps bytes from 0x80 up, as in UTF-8 text, out of the c < 0x20 test; as
    // negative signed chars they would be refused.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f || c == ' ') return "it holds a blank or a control character";
    }
    return {};
}

bool UrlOpener::Open(std::string_view url) {
    const std::string why = Refusal(url);
    if (!why.empty()) {
        Log::Warning("UrlOpener: refused to open \"", url, "\": ", why);
        return false;
    }
    Log::Info("UrlOpener: opening ", url);
    return launch_({"xdg-open", std::string(url)});
}

bool OpenUrl(std::string_view url) { return World::Current().Module<UrlOpener>().Open(url); }

}  // namespace platform
