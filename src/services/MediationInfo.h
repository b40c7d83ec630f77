#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/AdsInformation.h"

namespace WendarSDK {

// The JSON detail of one network, as the plugin writes it; absent members stay absent.
struct IS_rewardedVideo {
    std::optional<std::string> demandGroupName;
    std::optional<std::vector<std::string>> instances;
};
struct IS_instancesMap {
    std::optional<std::vector<IS_rewardedVideo>> rewardedVideo;
};
struct IS_controllerConfig {
    std::optional<IS_instancesMap> instancesMap;
};
struct AdsInfoJsonObject {
    std::optional<std::string> placementId, PlacementId, adUnitId, zoneId, unitId;
    std::optional<IS_controllerConfig> controllerConfig;
    // Throws on text that is not such a record.
    static AdsInfoJsonObject Parse(const std::string& json);
};

// Asks the publisher's plugin for the state of every ad network of the mediation.
class MediationInfo {
  public:
    static std::optional<std::string> GetAdsInformationString();
    // Absent when the plugin answers nothing.
    static std::optional<std::vector<AdsInformation>> GetAdsInformation();
    static std::optional<AdsInformation> GetAvailableAdsInformation();
};

}  // namespace WendarSDK
