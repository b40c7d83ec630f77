#pragma once

#include <string>
#include <string_view>

// Addresses the game takes from outside (the more-games list, the remote configuration) are
// used only over https on a host of the setting "outside_link_hosts"; the store page of this
// app is built from the setting "store_web_host_url". The setting "outside_links_loopback_http"
// (1) lets http on 127.0.0.1 through, for a loopback server standing in for those hosts.
class OutsideLinks {
  public:
    // True when `url` may be used; otherwise logs why, naming `what`.
    static bool Allowed(std::string_view url, std::string_view what);
    // Opens `url` in the browser or store when it is allowed.
    static bool Open(std::string_view url, std::string_view what);
    // This app's page in the app store.
    static std::string AppStorePage();
    // The running app's package id.
    static std::string PackageId();
};
