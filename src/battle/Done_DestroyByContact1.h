#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The ship's contact component. So far hiding its shield bubble.
class Done_DestroyByContact1 : public platform::Behaviour<Done_DestroyByContact1> {
public:
    platform::Ref<platform::GameObject> shield;

    void DefaultImmotal();
};
