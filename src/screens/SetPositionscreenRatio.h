#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Puts its object at an x stretched by the screen factor, so that it keeps its place
// relative to the sides on taller screens.
class SetPositionscreenRatio : public platform::Behaviour<SetPositionscreenRatio> {
public:
    float defaultPosition = 0.0f;  // the world x on a 9:16 screen

    void OnFirstFrame() override;

private:
    platform::Routine Set();
};
