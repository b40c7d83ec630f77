/*
 * Turns a plugin's report into a record and ties its free-form network name to one of the
 * configured networks. The constructor searches the name for each network's fragment; ToString
 * goes the other way and looks up a display name by the number found.
 */
#include "services/AdsInformation.h"

#include "platform/settings/Settings.h"

namespace WendarSDK {

namespace {

// Network 2 with "name" reads the key "mediation_network_2_name".
std::string SettingOf(int network, const char* what) {
    return platform::Settings::GetString("mediation_network_" + std::to_string(network) + "_" +
                                         what);
}

}  // namespace

std::string AdsInformation::NetworkName(MediationAdsNetwork network) {
    const int n = static_cast<int>(network);
    // Other is 5, equal to kNetworks, so it ends here without a settings lookup.
    if (n < 0 || n >= kNetworks) return "Other";
    const std::string name = SettingOf(n, "name");
    return name.empty() ? "Network" + std::to_string(n) : name;
}

std::string AdsInformation::NetworkFragment(int network) {
    return SettingOf(network, "fragment");
}

AdsInformation::AdsInformation(std::string name, int state, std::string id, std::string detail)
    : Name(std::move(name)), Available(state == 1), Id(std::move(id)), Detail(std::move(detail)) {
    // The lowest matching number wins; with no match Mediation keeps its default, Other.
    for (int n = 0; n < kNetworks; ++n) {
        const std::string fragment = NetworkFragment(n);
        // An empty fragment would be found in every name, so it has to be skipped.
        if (!fragment.empty() && Name.find(fragment) != std::string::npos) {
            Mediation = static_cast<MediationAdsNetwork>(n);
            return;
        }
    }
}

std::string AdsInformation::ToString() const {
    return Name + ";" + (Available ? "True" : "False") + ";" + Id + ";" + NetworkName(Mediation);
}

}  // namespace WendarSDK
