#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// A toast with one localized text that closes itself 2 s after each opening.
class FormNotification : public platform::Behaviour<FormNotification, FormBase> {
public:
    platform::Ref<platform::Text> txtNotification;

    void SetText(const std::string& text);
    void Open() override;
    // Drops every pending self-close.
    void Close() override;

private:
    platform::Routine SelfClose();
};
