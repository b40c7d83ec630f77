#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The campaign defeat screen. So far its score, total and high-score texts.
class FormDefeat : public platform::Behaviour<FormDefeat, FormBase> {
public:
    platform::Ref<platform::Text> txtScore;
    platform::Ref<platform::Text> txtTotal;
    platform::Ref<platform::Text> txtHighScore;

    void UpdateText(int score);
    void Updatetotal_defeat(const std::string& text);
    void UpdateHighScore(int score);
};
