/*
 * Checks addresses before they are used: Allowed looks at the scheme, then compares the host with
 * a configured list, and Open passes on only what Allowed accepts. The settings are read during
 * each check, so no copy of the list is kept here.
 */
#include "services/OutsideLinks.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/net/UrlOpener.h"
#include "platform/settings/Settings.h"

using namespace platform;

namespace {

// std::tolower needs a value in the unsigned char range; a plain char above 127 could be negative.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool OutsideLinks::Allowed(std::string_view url, std::string_view what) {
    const std::string origin = Url::Origin(url);
    // A machine's own loopback server stands in for the makers' hosts where a setting says so.
    const std::string scheme = Url::Scheme(url);
    if (scheme == "http" && Settings::GetInt("outside_links_loopback_http") == 1 &&
        (origin == "http://127.0.0.1" || origin.starts_with("http://127.0.0.1:")))
        return true;
    if (scheme != "https" || origin.size() <= 8) {
        Log::Warning("Refused ", what, " \"", url, "\": only https addresses are used");
        return false;
    }
    // The host without a port.
    std::string host = origin.substr(8);
    // Cuts "shop.example:8443" to "shop.example"; a bracketed IPv6 host is left whole because its
    // colons belong to the address.
    if (const size_t colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos)
        host = host.substr(0, colon);
    std::istringstream list(Settings::GetString("outside_link_hosts"));
    for (std::string item; std::getline(list, item, ',');) {
        item.erase(std::remove_if(item.begin(), item.end(), [](unsigned char c) { return std::isspace(c); }), item.end());
        if (!item.empty() && Lower(item) == host) return true;
    }
    Log::Warning("Refused ", what, " \"", url, "\": host \"", host, "\" is not in the allowed hosts");
    return false;
}

bool OutsideLinks::Open(std::string_view url, std::string_view what) {
    if (!Allowed(url, what)) return false;
    return OpenUrl(url);
}

std::string OutsideLinks::PackageId() { return Device::appId(); }

std::string OutsideLinks::AppStorePage() {
    return Url::AppendQuery(Settings::GetString("store_web_host_url") + "/store/apps/details", "id", PackageId());
}
