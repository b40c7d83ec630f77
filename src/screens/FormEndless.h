#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The endless screen. So far the best wave it shows.
class FormEndless : public platform::Behaviour<FormEndless, FormBase> {
public:
    platform::Ref<platform::Text> txtHighWave;

    // Shows the stored best wave "highscore200".
    void UpdateHighWave();
};
