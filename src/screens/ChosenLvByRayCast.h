#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Done_GameController;

// Picks a level on the campaign map: a press and a release on the same reached button.
class ChosenLvByRayCast : public platform::Behaviour<ChosenLvByRayCast> {
public:
    platform::Ref<platform::GameObject> MainCamera;
    uint32_t layerButton = 0;
    platform::Ref<Done_GameController> controller;
    platform::Ref<platform::GameObject> Lock;
    bool isOpen = false;
    int a = 0;
    int b = 0;
    platform::Ref<platform::GameObject> TutorialBoss;
    platform::Ref<platform::GameObject> TutorialEndless;

    void ChosenLV(int n);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    // The number named by the button under the pointer; false without a hit or a number.
    bool ButtonUnder(platform::Vector2 point, int& number) const;
};
