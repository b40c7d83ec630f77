/*
 * Reads server addresses and keys from the settings by name. An address passes only after its
 * scheme and host are checked; an empty or refused one comes back as empty text, so callers must
 * take empty as "do not send".
 */
#include "services/ServerSettings.h"

#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/settings/Settings.h"

namespace QVNetWork {

using platform::Log;
using platform::Url;

std::string ServerSettings::Address(std::string_view settingName) {
    std::string url = platform::Settings::GetString(settingName);
    while (!url.empty() && url.back() == '/') url.pop_back();
    if (url.empty()) {
        Log::Warning("Server settings: \"", settingName, "\" is empty; nothing is sent there");
        return {};
    }
    const std::string scheme = Url::Scheme(url);
    const bool host = !Url::Origin(url).empty();
    // With a host present, https passes for any host, while http passes only for loopback: http to
    // localhost on port 8080 is returned, http to another machine is not.
    if (host && (scheme == "https" || (scheme == "http" && IsLoopback(url)))) return url;
    Log::Error("Server settings: \"", settingName, "\" = \"", Url::Redacted(url, "apikey"),
               "\" is refused: the own servers are reached over https only");
    return {};
}

std::string ServerSettings::Key(std::string_view settingName) {
    return platform::Settings::GetString(settingName);
}

bool ServerSettings::IsLoopback(std::string_view url) {
    std::string origin = Url::Origin(url);
    const size_t start = origin.find("://");
    if (start == std::string::npos) return false;
    std::string host = origin.substr(start + 3);
    // Tested before the cut at the first colon, which would split an IPv6 host. After these 5
    // characters only the end or a port may follow.
    if (host.rfind("[::1]", 0) == 0) return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    return host == "127.0.0.1" || host == "localhost";
}

}  // namespace QVNetWork
