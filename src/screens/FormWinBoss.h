#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The boss victory screen. So far its total-time text.
class FormWinBoss : public platform::Behaviour<FormWinBoss, FormBase> {
public:
    platform::Ref<platform::Text> txtTimeTotal;

    void UpdateTimeTotal(const std::string& text);
};
