#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

// A flickering bolt from its object to a target, drawn through the line renderer on the same
// object. Its on-screen controls, when shown, list its settings over the screen.
class LightningBolt : public Behaviour<LightningBolt> {
public:
    Ref<Transform> target;
    int segments = 8;
    float jitter = 0.3f;           // sideways reach of a bend, in world units
    float flickerSeconds = 0.05f;  // how often the bolt takes a new shape
    bool controlsShown = false;

    void OnFrame() override;
    void OnOverlay() override;

private:
    void Reshape();
    float untilReshape_ = 0.0f;
};

}  // namespace platform
