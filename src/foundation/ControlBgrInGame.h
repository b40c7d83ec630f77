#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Done_GameController;
namespace platform {
class GameObject;
}

// Shows one of three battle backgrounds at random each time it is shown.
class ControlBgrInGame : public platform::Behaviour<ControlBgrInGame> {
public:
    std::array<platform::Ref<platform::GameObject>, 3> bgr;
    platform::Ref<Done_GameController> controler;

    void OnActivate() override;
    void OnDeactivate() override;
    void VisitRefs(platform::RefVisitor& visitor) override;
};
