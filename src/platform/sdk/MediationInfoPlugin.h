#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

// Stand-in for the ad mediation publisher's plugin that describes each ad network's state.
// Its answer is one text: records joined by "$$$", each "index~~~name~~~state~~~detail-json".
class MediationInfoPlugin : public WorldModule {
public:
    struct Network {
        std::string name;
        int state = 1;       // 1 available
        std::string detail;  // JSON
    };
    // The answer, or the failure's text.
    struct Answer {
        std::optional<std::string> text;
        std::string error;
    };

    explicit MediationInfoPlugin(World& world);

    // What the plugin reports; the desktop default is one available house network.
    void SetNetworks(std::vector<Network> networks) { networks_ = std::move(networks); }
    // Scripted answers: a raw text (also a malformed one), or a failure of the plugin call.
    void SetRawAnswer(std::optional<std::string> raw) { raw_ = std::move(raw); }
    void SetFailure(std::string error) { failure_ = std::move(error); }

    // "wendar.mediationinfo.AdsInformation" is the class the game names; the desktop has one.
    Answer GetAdsInformation(const std::string& className = "wendar.mediationinfo.AdsInformation") const;

private:
    std::vector<Network> networks_;
    std::optional<std::string> raw_;
    std::string failure_;
};

}  // namespace platform
