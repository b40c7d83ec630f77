/*
 * Moves the two ends of the line to the two transforms every frame, so it follows them as they
 * move.
 */
#include "weapons/ControlLineRender.h"

#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

using namespace platform;

void ControlLineRender::OnFirstFrame() { line = GetComponent<LineRenderer>(); }

void ControlLineRender::OnFrame() {
    // Until both ends are set and OnFirstFrame has found a LineRenderer, the line stays as it is.
    if (!line || !dau || !cuoi) return;
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, cuoi->position());
    line->SetPosition(1, dau->position());
}

void ControlLineRender::VisitRefs(RefVisitor& visitor) {
    visitor(dau);
    visitor(cuoi);
    visitor(line);
}
