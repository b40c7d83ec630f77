#pragma once

#include <string>
#include <string_view>

namespace QVNetWork {

// The own server's addresses and keys, which are settings of the build.
class ServerSettings {
  public:
    // The address in the named setting, without a trailing slash. Only https is spoken to the
    // own servers (plain http only to this machine's loopback, where tests run their server):
    // any other address is refused, with an error naming the setting, and gives the empty text.
    static std::string Address(std::string_view settingName);
    // The key in the named setting (empty when unset). Its value is never logged.
    static std::string Key(std::string_view settingName);
    // True for http(s)://127.0.0.1, localhost or [::1].
    static bool IsLoopback(std::string_view url);
};

}  // namespace QVNetWork
