#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "progression/EachPresent.h"
#include "progression/OpenLuckyBox.h"

class Done_GameController;

// The contents panel of one box kind: each open prize row with its chance over a full deck
// cycle (the base weights, not the depleted deck).
class ShowInfoBox : public platform::Behaviour<ShowInfoBox> {
public:
    platform::Ref<Done_GameController> controller;
    std::vector<platform::Ref<OpenLuckyBox>> openLuckies;
    std::vector<platform::Ref<platform::GameObject>> Title;
    platform::Ref<platform::GameObject> panel;
    // One child per prize row, in row order: child 0 holds the chance (0) and amount (1)
    // labels, child 1 is the picture.
    platform::Ref<platform::GameObject> AllGroup;
    std::vector<EachPresent> eachPresents;

    // Binds the rows of AllGroup; called at creation and again once the rows exist.
    void Bind();
    void OnCreate() override { Bind(); }

    void Show(int kind);
    void Close();

    // A chance in percent as its label: rounded to the nearest whole number, halves to even.
    static std::string PercentLabel(float chance);
};
