#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "screens/FormBase.h"

class controler_spin_levelmap;

// The campaign level map. So far the ship marker, the level buttons and the scroll content.
class FormChosenLevel : public platform::Behaviour<FormChosenLevel, FormBase> {
public:
    platform::Ref<platform::GameObject> maybay;
    // The map's scroll content; a campaign win moves it to the next levels.
    platform::Ref<platform::Transform> Scroll;
    // The spin component of each level button, index = level - 1.
    std::vector<platform::Ref<controler_spin_levelmap>> allLV;
    // Marker positions by level number; index 0 is the start.
    std::vector<platform::Vector3> vitrimaybay;

    // Fills the marker positions: a column rising one unit per level.
    void Setvitrimaybay();
};
