#pragma once

#include <string>

// Ad-revenue events: one per impression, and one that sums revenue per ad format until a
// threshold or a day boundary is reached. Nothing in the game calls them.
class AnalyticsRevenueAds {
  public:
    static inline int MAX_DAY_SEND_REVENUE = 1;
    static inline float MIN_REVENUE_TO_SEND = 1.0f;
    static inline std::string AttributionID;
    static inline std::string AnalyticsID;
    // The mediation platform's name, sent in lower case as "ad_platform".
    static inline std::string adPlatform;

    struct ImpressionData {
        std::string CountryCode;
        std::string NetworkName;
        std::string AdUnitIdentifier;
        std::string Placement;
        double Revenue = 0.0;
        std::string AdFormat;
    };

    enum class AdFormat { interstitial = 0, video_rewarded = 1 };
    static const char* FormatName(AdFormat type);

    // Reads the attribution SDK's install id into AttributionID, asynchronously.
    static void Init();
    static void SendEvent(const ImpressionData& data, AdFormat type);
    static void SendEventRealtime(const ImpressionData& data, AdFormat type);
    static void SendEventThreshold(const ImpressionData& data, AdFormat type);
    // Whether at least `maxDays` days have passed since the start of the day of `text`;
    // an unreadable date counts as passed, an empty one as not.
    static bool CheckConditionDay(const std::string& text, int maxDays);

    static double GetRevenueCache(AdFormat type);
    static void SetRevenueCache(AdFormat type, double revenue);
    static std::string GetTimeLogin(AdFormat type);
    static void SetTimeLogin(AdFormat type, const std::string& text);

    // The local date-time as the stored text, and back.
    static std::string DateText(long long unixSeconds);
    static std::string NowText();
    static bool ParseDateText(const std::string& text, long long& unixSeconds);
};
