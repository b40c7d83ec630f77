/*
 * Maps the progress of one named animation on track 0 to a local z rotation; while another
 * animation plays, the object keeps its last angle.
 */
#include "bosses/LaserSweep.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"

using namespace platform;

void LaserSweep::VisitRefs(RefVisitor& v) {
    v(body);
}

void LaserSweep::OnFrame() {
    SkeletonAnimation* s = body.get();
    if (!s || !s->valid()) return;
    const TrackEntry* entry = s->state().GetCurrent(0);
    if (!entry || entry->name() != animation) return;
    // From -30 to 30, progress 0.25 gives -15; the clamp holds the end angle beyond 1.
    const float k = std::clamp(entry->progress(), 0.0f, 1.0f);
    transform().SetLocalRotation(
        Quaternion::Euler(0.0f, 0.0f, fromDegrees + (toDegrees - fromDegrees) * k));
}
