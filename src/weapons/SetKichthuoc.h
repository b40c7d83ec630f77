#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

// Stretches a beam's visual from its object up to the marker `top`: the line of child 0 and
// the length of child 1.
class SetKichthuoc : public platform::Behaviour<SetKichthuoc> {
public:
    platform::Ref<platform::Transform> top;
    bool isTest = false;

    void OnFirstFrame() override;
    // Its points may be the copy's own children.
    void VisitRefs(platform::RefVisitor& visitor) override;
    void OnFrame() override;
};
