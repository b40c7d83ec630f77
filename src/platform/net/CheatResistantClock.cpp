/*
 * Gives wall-clock time as the device clock plus an offset learned from answers of registered
 * servers. TrustServer stores origins, ObserveAnswer lets through answers that came from one of
 * them, and MeasureFromDate turns their Date header into the offset that the next Now adds.
 * Servers have to be registered before their answers arrive, since an answer passed over is not
 * looked at again.
 */
#include "platform/net/CheatResistantClock.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/net/HttpResult.h"
#include "platform/net/Url.h"

namespace platform {

using namespace std::chrono;

CheatResistantClock::CheatResistantClock(World& world)
    : WorldModule(world), device_([] { return system_clock::now(); }) {}

CheatResistantClock::TimePoint CheatResistantClock::Now() {
    const TimePoint candidate = device_() + offset_;
    // If a new offset moves the candidate from 12:00 back to 11:00, Now keeps returning 12:00
    // until the candidate passes it.
    last_ = std::max(last_, candidate);
    return last_;
}

double CheatResistantClock::NowSeconds() {
    return duration<double>(Now().time_since_epoch()).count();
}

void CheatResistantClock::TrustServer(std::string_view baseUrl) {
    std::string origin = Url::Origin(baseUrl);
    if (origin.empty()) {
        Log::Warning("CheatResistantClock: server address \"", baseUrl, "\" has no host; ignored");
        return;
    }
    if (Url::Scheme(origin) != "https")
        Log::Warning("CheatResistantClock: server address \"", Url::Origin(baseUrl),
                     "\" is not https; its time can be changed on the way");
    // Only scheme, host and port are kept, so a base with a path covers every path on that host.
    if (std::find(trusted_.begin(), trusted_.end(), origin) == trusted_.end()) trusted_.push_back(origin);
}

void CheatResistantClock::ObserveAnswer(const HttpResult& result) {
    if (result.networkError) return;
    // Where the answer came from after redirects, scheme and all: an https base trusts only
    // https answers of its own host.
    const std::string origin = Url::Origin(result.finalUrl.empty() ? result.url : result.finalUrl);
    if (origin.empty() || std::find(trusted_.begin(), trusted_.end(), origin) == trusted_.end()) return;
    const std::string date = result.Header("date");
    if (date.empty()) return;
    if (!MeasureFromDate(date)) {
        Log::Warning("CheatResistantClock: unreadable Date header \"", date, "\" from ", origin);
    }
}

bool CheatResistantClock::MeasureFromDate(std::string_view dateHeader) {
    const std::string text(dateHeader);
    const time_t server = curl_getdate(text.c_str(), nullptr);
    if (server < 0) return false;
    const TimePoint serverNow = system_clock::from_time_t(server);
    // With a header of 12:00:05 and a device clock at 12:00:02.400 the offset becomes 2600 ms. The
    // header counts whole seconds, so the result is no finer than that.
    offset_ = duration_cast<milliseconds>(serverNow - device_());
    measured_ = true;
    return true;
}

}  // namespace platform
