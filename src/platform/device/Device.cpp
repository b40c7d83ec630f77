/*
 * Answers questions about the device from environment variables and system files, read afresh on
 * every call, or from the current world's DeviceState module and AppInfo. Language and region both
 * start from the same locale string, so they describe the same setting. The id, the data folder
 * and quitting go through World::Current() and so need a living world.
 */
#include "platform/device/Device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/app/AppInfo.h"
#include "platform/core/World.h"
#include "platform/device/DeviceState.h"

namespace platform {

namespace {

// The locale the user asked for: "vi_VN.UTF-8", "pt_BR", "ja" ...
std::string LocaleName() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        if (std::string_view(var) == "LANGUAGE") s = s.substr(0, s.find(':'));  // a list of preferences
        // LANGUAGE=":en" leaves nothing before the colon, so the search goes on to the next
        // variable.
        if (!s.empty()) return s;
    }
    // systemLanguage() maps this to English, and region() finds no separator in it and returns an
    // empty string.
    return "C";
}

struct LanguageName {
    const char* code;
    const char* name;
};

// Codes are compared whole, so "fil" does not match "fi" and ends as "Unknown".
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},              
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

// The reference is to the module's own string, which DeviceState::SetDataFolder() clears; copy the
// id to keep it.
const std::string& Device::uniqueId() { return World::Current().Module<DeviceState>().uniqueId(); }

std::string Device::systemLanguage() {
    const std::string locale = LocaleName();
    // The rfind at position 0 is a prefix test that catches "C.UTF-8"; these locales carry no
    // language code to look up.
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "English";
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& l : kLanguages) {
        if (code == l.code) return l.name;
    }
    return "Unknown";
}

std::string Device::region() {
    std::string locale = LocaleName();
    // This must come before the separator search: in "ja.UTF-8" the hyphen of the codeset would
    // otherwise yield the region "8".
    locale = locale.substr(0, locale.find_first_of(".@"));  // without codeset and modifier
    const size_t sep = locale.find_first_of("_-");
    return sep == std::string::npos ? "" : locale.substr(sep + 1);
}

std::string Device::timeZone() {
    // POSIX allows a leading colon, so ":Asia/Tokyo" gives "Asia/Tokyo".
    if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? tz + 1 : tz;
    std::ifstream file("/etc/timezone");
    std::string name;
    if (std::getline(file, name) && !name.empty()) return name;
    std::error_code ec;
    // With the error code a missing or ordinary file does not throw, and the answer falls through
    // to "UTC".
    const std::string target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    // The 9 is the length of "zoneinfo/": "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo".
    if (const size_t at = target.find("zoneinfo/"); !ec && at != std::string::npos) return target.substr(at + 9);
    return "UTC";
}

std::string Device::appId() { return AppInfo::kId; }

std::string Device::appVersion() { return AppInfo::version(); }

const std::string& Device::dataFolder() { return World::Current().Module<DeviceState>().dataFolder(); }

void Device::Quit(int exitCode) { World::Current().RequestQuit(exitCode); }

}  // namespace platform
