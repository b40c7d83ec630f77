#pragma once

#include <string>
#include <vector>

#include "screens/FormBase.h"

// The transformers screen. So far the transformers' records and the damage bonus an owned
// transformer gives its fighter's shots.
class FormTranformer : public platform::Behaviour<FormTranformer, FormBase> {
public:
    struct InfoTranform {
        std::string namePrefabCard = "CountCardTranform";
        std::string namePrefabUpgradeTranform = "UpgradeTransform";
        int dameIncreaseAfterUnlock = 0;      // percent, at level 0
        int dameIncreeseEachCardUpgrade = 0;  // percent per level
        std::string spriteCard;               // the picture of the transformer's card
    };

    std::vector<InfoTranform> infoTranforms = std::vector<InfoTranform>(7);

    // Refreshes the card line; so far there is no card line to refresh.
    void UpdateCard() {}
    // The bonus as a fraction; 0 while fighter `noHero`'s transformer is not owned.
    float DameIncrease(int noHero) const;
};
