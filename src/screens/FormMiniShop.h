#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The pre-level shop. So far what the battle controller prepares and clears; no items yet.
class FormMiniShop : public platform::Behaviour<FormMiniShop, FormBase> {
public:
    bool isActive = false;
    platform::Ref<platform::Text> txtLevel;
    platform::Ref<platform::Text> txtWave;
    platform::Ref<platform::GameObject> groupDificulty;
    platform::Ref<platform::GameObject> allOfMinishop;
    platform::Ref<platform::GameObject> StartMiniShop;
    platform::Ref<platform::GameObject> txtRewards;
    platform::Ref<platform::GameObject> BuyPanel;
    platform::Ref<platform::GameObject> buymore1;
    platform::Ref<platform::GameObject> buymore3;
    platform::Ref<platform::Text> giaItemText;
    std::vector<platform::Ref<platform::Text>> soluongqua;
    int Type_off_present_inthis_version = 0;
    std::array<int, 11> soluongbam{};
    std::array<bool, 11> quasudung{};

    void Open() override;
    void Close() override;
    void UpdateLevel(const std::string& text);
    void UpdateTexttxtWave(const std::string& text);
    // Preselects the difficulty; so far always normal.
    void AutoChoise();
    // Shows difficulty `d` as chosen and hands it to the battle controller.
    void DifficultySetting(int d);
    void datlaiitem();
    void datlaiitem2();
    void ResetItem_Text();
    void ResetItem2_Text();
    // Gives up the chosen level: the controller may take another choice.
    void Khongsudungqua();
};
