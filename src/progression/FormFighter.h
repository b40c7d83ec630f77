#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The fighters screen. So far its background, shown on the way home from a skin test flight,
// the first-run seeds of the fighters' stats and the damage stat the bullets read.
class FormFighter : public platform::Behaviour<FormFighter, FormBase> {
public:
    static constexpr int total_num_player = 7;
    static constexpr int kStartStat = 10;

    platform::Ref<platform::GameObject> BackGroundFighter;
    // One fighter's economy; so far only the highest level limit, which the daily fighter
    // choice gives as the bullet level.
    struct Strength_Player {
        int max_LimitLv = 20;
    };
    std::vector<Strength_Player> strength_player = std::vector<Strength_Player>(total_num_player);
    // The fighters' names by type.
    std::vector<std::string> nameFighter = std::vector<std::string>(total_num_player);

    // The first-run fighter defaults: level limit and power 10 where missing, the first three
    // fighters owned.
    void SetSpace_buy();
    // Fighter `NoFighter`'s damage stat.
    float GetDameFighter(int NoFighter) const { return StoredPower(NoFighter); }
    static float StoredPower(int fighter);
    // Upgrade steps paid by rewarded videos 10 and 11; so far nothing is upgraded.
    void Upgrade_power_By_Video() {}
    void Upgrade_LimitLV_By_Video() {}
    // Shows the fighter on show; so far there is no hangar to show it in.
    void OpenPlayer();
};
