#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class LineRenderer;
class Transform;
}  // namespace platform

// Keeps a line stretched from `cuoi` to `dau`.
class ControlLineRender : public platform::Behaviour<ControlLineRender> {
public:
    platform::Ref<platform::Transform> dau;
    platform::Ref<platform::Transform> cuoi;
    platform::Ref<platform::LineRenderer> line;

    void OnFirstFrame() override;
    // Its points may be the copy's own children.
    void VisitRefs(platform::RefVisitor& visitor) override;
    void OnFrame() override;
};
