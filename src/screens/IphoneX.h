#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

// On screens twice as tall as wide or more, moves the top bars clear of the notch and the
// bottom bars clear of the home indicator.
class IphoneX : public platform::Behaviour<IphoneX> {
public:
    std::vector<platform::Ref<platform::GameObject>> objectIphoneup;  // entries may be empty
    std::vector<platform::Ref<platform::GameObject>> bot;             // entries may be empty
    float tungdo = 0.0f;   // the top bars' offset along their local y
    float tungdo2 = 0.0f;  // the bottom bars' offset

    void OnCreate() override;
    void SetPosition();
};
