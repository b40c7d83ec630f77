#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class UIcontroler;

// The small refusal popup of the fighter and transformer screens; callers set `lock_text`
// and open it.
class FormLockBuyFighter : public platform::Behaviour<FormLockBuyFighter, FormBase> {
public:
    platform::Ref<platform::Text> lock_text;
    platform::Ref<UIcontroler> uIcontroler;

    void Close() override;
};
