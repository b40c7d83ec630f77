#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Narrows its object by the screen factor (width only), once per object life.
class SETOBJECT : public platform::Behaviour<SETOBJECT> {
public:
    void OnFirstFrame() override;

private:
    platform::Routine SetScale();
};
