/*
 * Reports ad revenue to analytics twice over: at once for the single impression, and as a running
 * sum sent when it is large or old enough. SendEvent is the gate, passing an impression on to both
 * paths once analytics is initialised. The sum and the date of its last sending live in the Store
 * under one key per ad format, so they outlast the session and the formats do not mix.
 */
#include "services/AnalyticsRevenueAds.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/Store.h"
#include "services/Sdk_Analytics.h"

using namespace platform;

namespace {

// Stored dates are both written and parsed with this format. After a change, dates already stored
// may fail to parse, which CheckConditionDay takes as a day passed.
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

// Both events share these parameters. In the threshold event the value is the sum, while the other
// fields describe the impression that set it off.
std::vector<Analytics::Param> Params(const AnalyticsRevenueAds::ImpressionData& data,
                                     double value) {
    std::string platformName = AnalyticsRevenueAds::adPlatform;
    // std::tolower is undefined for negative values, so the character goes in as unsigned.
    std::transform(platformName.begin(), platformName.end(), platformName.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return {{"ad_platform", platformName},
            {"ad_source", data.NetworkName},
            {"ad_unit_name", data.AdUnitIdentifier},
            {"currency", std::string("USD")},
            {"value", value},
            {"placement", data.Placement},
            {"country_code", data.CountryCode},
            {"ad_format", data.AdFormat}};
}

}  // namespace

const char* AnalyticsRevenueAds::FormatName(AdFormat type) {
    return type == AdFormat::interstitial ? "interstitial" : "video_rewarded";
}

void AnalyticsRevenueAds::Init() {
    // The answer goes to a static string and the callback captures nothing, so it may come late;
    // until then AttributionID keeps its old value.
    World::Current().Module<Attribution>().GetInstallId(
        [](const std::string& id) { AttributionID = id; });
}

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdFormat type) {
    Sdk_Analytics* analytics = Sdk_Analytics::current;
    // An impression that arrives before analytics is ready is left out of the cached sum as well.
    if (!analytics || !analytics->isInit_analytics()) return;
    SendEventRealtime(data, type);
    SendEventThreshold(data, type);
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data, AdFormat) {
    std::ostringstream revenue;
    revenue << data.Revenue;
    Log::Debug("ad_impression_mediation ", data.NetworkName, "-", revenue.str());
    World::Current().Module<Analytics>().LogEvent("ad_impression_mediation",
                                                  Params(data, data.Revenue));
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
    // With a threshold of 1.0, a cached 0.7 plus 0.2 gives 0.9, which is stored; a further 0.15
    // gives 1.05, which is sent, and the cache returns to 0.
    const double total = data.Revenue + GetRevenueCache(type);
    // An old enough date sends the sum even when it is below the threshold.
    const bool due = CheckConditionDay(GetTimeLogin(type), MAX_DAY_SEND_REVENUE);
    if (due || total >= MIN_REVENUE_TO_SEND) {
        Log::Debug("ad_impression_threshold ", data.NetworkName);
        World::Current().Module<Analytics>().LogEvent("ad_impression_threshold",
                                                      Params(data, total));
        // Both resets belong together: a kept sum would be reported again, and a kept old date
        // would make the next impression due at once.
        SetRevenueCache(type, 0.0);
        SetTimeLogin(type, NowText());
        return;
    }
    SetRevenueCache(type, total);
}

std::string AnalyticsRevenueAds::DateText(long long unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    std::ostringstream os;
    os << std::put_time(&local, kDateFormat);
    return os.str();
}

std::string AnalyticsRevenueAds::NowText() {
    return DateText(static_cast<long long>(std::time(nullptr)));
}

bool AnalyticsRevenueAds::ParseDateText(const std::string& text, long long& unixSeconds) {
    std::tm local{};
    std::istringstream is(text);
    is >> std::get_time(&local, kDateFormat);
    if (is.fail()) return false;
    is >> std::ws;
    // Trailing blanks pass, but other text left after the time makes the date unreadable.
    if (!is.eof()) return false;
    // -1 lets mktime work out daylight saving for that date; 0 would shift summer times by an
    // hour.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return false;
    // Written on success alone, so a failed parse leaves the caller's value untouched.
    unixSeconds = static_cast<long long>(t);
    return true;
}

bool AnalyticsRevenueAds::CheckConditionDay(const std::string& text, int maxDays) {
    if (text.empty()) return false;
    long long when = 0;
    if (!ParseDateText(text, when)) return true;
    std::time_t t = static_cast<std::time_t>(when);
    std::tm midnight{};
    localtime_r(&t, &midnight);
    // Counting starts at local midnight, not at the stored time: a text from 23:50 yesterday
    // checked at 00:10 today gives 24 h 10 min, about 1.007 days, and passes a limit of 1.
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    const std::time_t start = std::mktime(&midnight);
    if (start == static_cast<std::time_t>(-1)) return true;
    const double days = std::difftime(std::time(nullptr), start) / 86400.0;
    return days >= maxDays;
}

double AnalyticsRevenueAds::GetRevenueCache(AdFormat type) {
    // Interstitials use the key "revenueAdinterstitial"; a missing entry counts as 0.
    return Store::GetFloat(std::string("revenueAd") + FormatName(type), 0.0f);
}

void AnalyticsRevenueAds::SetRevenueCache(AdFormat type, double revenue) {
    // The sum is narrowed to float, so about seven significant digits survive between impressions.
    Store::SetFloat(std::string("revenueAd") + FormatName(type), static_cast<float>(revenue));
}

std::string AnalyticsRevenueAds::GetTimeLogin(AdFormat type) {
    const std::string key = std::string("time_login_check_rev") + FormatName(type);
    // A missing key yields the present time, which CheckConditionDay reads as today's date.
    return Store::HasKey(key) ? Store::GetString(key) : NowText();
}

void AnalyticsRevenueAds::SetTimeLogin(AdFormat type, const std::string& text) {
    Store::SetString(std::string("time_login_check_rev") + FormatName(type), text);
}
