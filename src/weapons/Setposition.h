#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Fills its object with pooled bullets spaced evenly on a circle, the first on the positive
// x side, the others counter-clockwise.
class Setposition : public platform::Behaviour<Setposition> {
public:
    platform::Ref<platform::GameObject> bulet;
    int R = 30;  // ring radius in the object's own units

    void Instan(int count);
};
