#pragma once

#include <string>

namespace WendarSDK {

// The ad networks of the mediation set-up; their names and name fragments are build settings.
enum class MediationAdsNetwork {
    Network0 = 0,
    Network1 = 1,
    Network2 = 2,
    Network3 = 3,
    Network4 = 4,
    Other = 5
};

// One network's state as the publisher's plugin reports it.
class AdsInformation {
  public:
    AdsInformation(std::string name, int state, std::string id, std::string detail);

    MediationAdsNetwork Mediation = MediationAdsNetwork::Other;
    std::string Name;
    bool Available = false;
    std::string Id;
    std::string Detail;

    std::string ToString() const;

    static constexpr int kNetworks = 5;
    // The network's name and the fragment that recognises it, from the settings.
    static std::string NetworkName(MediationAdsNetwork network);
    static std::string NetworkFragment(int network);
};

}  // namespace WendarSDK
