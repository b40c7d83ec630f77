#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

class FormChosenLevel;

// Moves the 3-D map with the scroll view it listens to.
class TestScroll : public platform::Behaviour<TestScroll> {
public:
    float speed = 1.0f;
    platform::Ref<FormChosenLevel> formChosenLevel;

    void ListenerMethod(platform::Vector2 value);
    void Listener3D(platform::Vector2 value);
    void SetDefaultPosition();

    // Scrolls to the frontier.
    void OnActivate() override;
};
