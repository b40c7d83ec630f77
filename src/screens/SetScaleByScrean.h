#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Shrinks its object on all axes by the screen factor, once per object life.
class SetScaleByScrean : public platform::Behaviour<SetScaleByScrean> {
public:
    void OnFirstFrame() override;

private:
    platform::Routine SetScale();
};
