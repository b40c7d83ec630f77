#pragma once

#include <string>
#include <vector>

#include "screens/FormBase.h"

// The transformers screen. So far the transformers' records and the damage bonus an owned
// transformer gives its fighter's shots.
class FormTranformer : public platform::Behaviour<FormTranformer, FormBase> {
public:
    static constexpr const char* kDefaultCardPrefix = "CountCardTranform";

    struct InfoTranform {
        // The transformer's card count is stored under this prefix and its index.
        std::string namePrefabCard = kDefaultCardPrefix;
        std::string namePrefabUpgradeTranform = "UpgradeTransform";
        int dameIncreaseAfterUnlock = 0;      // percent, at level 0
        int dameIncreeseEachCardUpgrade = 0;  // percent per level
        std::string spriteCard;               // the picture of the transformer's card
    };

    std::vector<InfoTranform> infoTranforms = std::vector<InfoTranform>(7);

    // The bonus as a fraction; 0 while fighter `noHero`'s transformer is not owned.
    float DameIncrease(int noHero) const;
};
