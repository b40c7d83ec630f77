#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// A formation script: the members of a group spiral in from a circle to a small ring and
// orbit it back and forth without end; one member to a point of the circle.
class Tornado : public platform::Behaviour<Tornado> {
public:
    float Radius = 3.0f;  // scene
    int Quantity = 12;    // scene
    std::vector<platform::Vector3> Circle, Circle2, Circle3;
    std::vector<float> anggle;
    platform::Ref<platform::GameObject> Group;  // scene
    std::vector<platform::Ref<platform::Transform>> enemy1;
    std::vector<platform::Vector3> Ways, tam;

    void OnActivate() override;

private:
    std::vector<platform::Vector3> RingPoints(float r, float first);
    std::vector<platform::Vector3> Way(int Sort, const std::vector<platform::Vector3>& input);
};
