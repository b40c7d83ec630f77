#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class GameObject;
class Text;
}  // namespace platform

// A title screen: its scenery, its intro animator held still and the best score.
class MainMenu : public platform::Behaviour<MainMenu> {
public:
    platform::Ref<platform::GameObject> toancanh;
    platform::Ref<platform::Animator> Unload;
    platform::Ref<platform::Text> diemcao;

    void OnCreate() override;
    void NewGame() {}
    void Quit();
};
