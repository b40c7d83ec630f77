/*
 * Fits a beam's visual each frame to the height between this object and the marker, converting
 * world units to the visual's own and dividing by the screen ratio.
 */
#include "weapons/SetKichthuoc.h"

#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

using namespace platform;

namespace {

// The visual's authored units per world unit: the line's and the stretched child's.
constexpr float kLineUnits = 130.0f;
constexpr float kChildUnits = 130.0f / 69.47f;

LineRenderer* LineOfChild0(const Transform& t) {
    return t.childCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<LineRenderer>() : nullptr;
}

}  // namespace

void SetKichthuoc::OnFirstFrame() {
    if (LineRenderer* line = LineOfChild0(transform())) line->sortingOrder = isTest ? 1 : 0;
}

void SetKichthuoc::OnFrame() {
    const float f = Done_GameController::heSoTiLeManHinh;
    // The ratio divides the lengths below, so nothing is resized until it is positive.
    if (!top || f <= 0.0f) return;
    const float L = top->position().y - transform().position().y;
    if (LineRenderer* line = LineOfChild0(transform())) {
        if (line->positionCount() < 2) line->SetPositionCount(2);
        // Only the far point moves, along negative z: a height of 2 at ratio 1 gives -260.
        line->SetPosition(1, Vector3(0.0f, 0.0f, -L * kLineUnits / f));
    }
    if (transform().childCount() > 1) {
        Transform& stretched = *transform().GetChild(1);
        // The length lies on z, about 3.74 for the same height of 2; x keeps its width and y is
        // flattened to 0.
        stretched.SetLocalScale(Vector3(stretched.localScale().x, 0.0f, L * kChildUnits / f));
    }
}

void SetKichthuoc::VisitRefs(RefVisitor& visitor) {
    visitor(top);
}
