#include "progression/FormTranformer.h"

#include "platform/store/Store.h"

using namespace platform;

float FormTranformer::DameIncrease(int noHero) const {
    if (noHero < 0 || noHero >= static_cast<int>(infoTranforms.size())) return 0.0f;
    const std::string n = std::to_string(noHero);
    const int owned = Store::GetInt("Transfomer" + n);
    if (owned == 0) return 0.0f;
    const InfoTranform& info = infoTranforms[noHero];
    const int level = Store::GetInt(info.namePrefabUpgradeTranform + n);
    return static_cast<float>(owned) * (static_cast<float>(info.dameIncreaseAfterUnlock) / 100.0f +
                                        static_cast<float>(level * info.dameIncreeseEachCardUpgrade) / 100.0f);
}
