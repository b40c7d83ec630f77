#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "progression/OpenLuckyBox.h"
#include "screens/FormBase.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// The lucky-box screen: for each of the five kinds either the free button with the boxes
// owned, or the gem button with its price and the video button.
class FormLuckyBox : public platform::Behaviour<FormLuckyBox, FormBase> {
public:
    static constexpr int kKinds = 5;

    std::array<std::string, kKinds> NameCountBox{"CountNormalBox", "CountEpicBox", "CountSuperRareBox",
                                                 "CountMysticBox", "CountUniqueBox"};
    std::vector<platform::Ref<platform::GameObject>> Free;
    std::vector<platform::Ref<platform::Text>> SL;
    // Child 1 of each is its price part.
    std::vector<platform::Ref<platform::GameObject>> PaidByGem;
    std::vector<platform::Ref<platform::GameObject>> VideoBox;
    std::vector<platform::Ref<OpenLuckyBox>> LuckyBox;

    // The first normal box is free; then the per-kind buttons.
    void UpdateLuckyBox();
    void UpdateEachBox();
    // The videos still needed and the gem price of each kind.
    void UpdateVideoBox();
};
