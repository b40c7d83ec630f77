#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "screens/FormBase.h"

// The campaign map: builds the 60 level buttons once, paints them from the stored progress,
// places the plane marker and draws the path lines.
class FormChosenLevel : public platform::Behaviour<FormChosenLevel, FormBase> {
public:
    static constexpr int kLevels = 60;
    static constexpr int kTemplatePoints = 12;

    platform::Ref<platform::GameObject> man1;
    platform::Ref<platform::GameObject> maybay;
    std::vector<platform::Ref<platform::GameObject>> cacmanchoi = std::vector<platform::Ref<platform::GameObject>>(kLevels);
    std::vector<platform::Vector3> vitrimaybay = std::vector<platform::Vector3>(100);
    platform::Ref<platform::RectTransform> Scroll;
    platform::Ref<platform::GameObject> ParentOfLv;
    platform::Ref<platform::GameObject> formOfLv;
    std::vector<platform::Ref<platform::GameObject>> allLV = std::vector<platform::Ref<platform::GameObject>>(kLevels + 1);
    std::vector<platform::Vector3> formOfPosition = std::vector<platform::Vector3>(kTemplatePoints);
    std::vector<platform::Vector3> transformOfLevelBtn = std::vector<platform::Vector3>(64);
    float jumpPositon = 25.0f;
    std::array<std::string, 4> sprite;
    platform::Ref<platform::GameObject> ShowBoss;
    platform::Ref<platform::LineRenderer> Dark;
    platform::Ref<platform::LineRenderer> normal;
    platform::Ref<platform::LineRenderer> light_line;

    // Called once by the menu wiring: the buttons are built one frame later.
    void SetAwake();
    // Paints the map from "level_name" and the hard and hell wins.
    void Mokhoa();
    void Setvitrimaybay();
    // The lines live beside the buttons, under their parent, in its space.
    void SetLine();
    // Scrolls the map to the frontier 0.1 s later.
    void SetVitriMap();

    // The colours of the map.
    static platform::Color Grey() { return platform::Color(0.5f, 0.5f, 0.5f, 1.0f); }
    static platform::Color Star() { return platform::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f); }

private:
    platform::Routine Build();
    platform::Routine ScrollLater();
    // The stored frontier, clamped to the 60 buttons the map has.
    static int Progress();
};
