/*
 * Answers with a text built from the network list, unless something overrides it: an unknown class
 * name is refused first, then a scripted failure wins over a scripted raw text.
 */
#include "platform/sdk/MediationInfoPlugin.h"

namespace platform {

MediationInfoPlugin::MediationInfoPlugin(World& world) : WorldModule(world) {
    networks_.push_back({"DesktopHouseAds", 1, R"({"adUnitId":"desktop-house-unit"})"});
}

MediationInfoPlugin::Answer MediationInfoPlugin::GetAdsInformation(const std::string& className) const {
    if (className != "wendar.mediationinfo.AdsInformation") {
        return {std::nullopt, "ClassNotFoundException: " + className};
    }
    if (!failure_.empty()) return {std::nullopt, failure_};
    if (raw_) return {raw_, {}};
    std::string text;
    // The index is the position in the list, so reordering the networks renumbers the records.
    for (size_t i = 0; i < networks_.size(); ++i) {
        if (i) text += "$$$";
        text += std::to_string(i) + "~~~" + networks_[i].name + "~~~" + std::to_string(networks_[i].state) +
                "~~~" + networks_[i].detail;
    }
    return {text, {}};
}

}  // namespace platform
