#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class FormChosenLevel;

// Repaints the map on the frame after its object shows.
class OpenCampaing : public platform::Behaviour<OpenCampaing> {
public:
    platform::Ref<FormChosenLevel> formChosenLevel;

    void OnActivate() override;

private:
    platform::Routine PaintNextFrame();
};
