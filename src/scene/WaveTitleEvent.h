#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class Canhbao;

namespace scene {

// The scene's event at an enemy wave's title: when the title comes up it hands the danger
// warning the number the builder gave this wave (the build itself leaves only the last one)
// and lets it warn; before waves of the listed formation numbers it also starts an obstacle row.
class WaveTitleEvent : public platform::Behaviour<WaveTitleEvent> {
public:
    platform::Ref<Canhbao> canhbao;
    platform::Ref<platform::GameObject> row;  // the obstacle row template
    std::vector<int> rowKinds;                // formation numbers whose waves bring a row
    float rowRate = 2.0f;                     // the row's SpawBorder rate
    platform::Vector3 rowAt{0.0f, 6.5f, 0.0f};

    void OnActivate() override;

    // The number the builders store for the wave whose title this is; 0 for a boss wave or a
    // title outside a wave.
    int WaveNumber() const;
};

}  // namespace scene
