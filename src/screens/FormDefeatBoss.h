#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The boss defeat screen. So far its time text.
class FormDefeatBoss : public platform::Behaviour<FormDefeatBoss, FormBase> {
public:
    platform::Ref<platform::Text> txtTime;

    void UpdateTime(const std::string& text);
};
