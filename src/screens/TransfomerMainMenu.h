#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
}

// Reveals its buttons one frame after another when the menu shows, and hides them with it.
class TransfomerMainMenu : public platform::Behaviour<TransfomerMainMenu> {
public:
    std::vector<platform::Ref<platform::GameObject>> btn;  // entries may be empty
    bool IsEnable = true;    // reveal on activation
    bool isDisAble = true;   // hide on deactivation

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    platform::Routine ON_OFF(bool onOff);
    void HideAll();
};
