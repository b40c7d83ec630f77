#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/FormBase.h"

class FormChosenLevel;

// The campaign screen: the level map with its boss-mode and endless buttons.
class FormCampaign : public platform::Behaviour<FormCampaign, FormBase> {
public:
    platform::Ref<platform::GameObject> darkChoiceLevel;
    platform::Ref<FormChosenLevel> formChosenLevel;

    // Repaints the map on the next frame.
    void Open() override;
    // Back to the home screen.
    void Close() override;

private:
    platform::Routine PaintNextFrame();
};
