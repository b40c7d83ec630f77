#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The endless result screen. So far emptying its texts.
class FormResult : public platform::Behaviour<FormResult, FormBase> {
public:
    std::vector<platform::Ref<platform::Text>> texts;

    void ResetText();
};
