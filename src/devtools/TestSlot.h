#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A test: the enemy's first child shrinks to nothing at start.
class TestSlot : public platform::Behaviour<TestSlot> {
public:
    platform::Ref<platform::GameObject> Enemy;

    void OnFirstFrame() override;
};
