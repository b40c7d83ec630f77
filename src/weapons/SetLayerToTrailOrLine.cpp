/*
 * Finds the trail and line at creation and gives both the same sorting order on the first frame;
 * later changes to OrderLayer are not picked up.
 */
#include "weapons/SetLayerToTrailOrLine.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

void SetLayerToTrailOrLine::OnCreate() {
    myTrail = GetComponent<TrailRenderer>();
    myLine = GetComponent<LineRenderer>();
}

void SetLayerToTrailOrLine::OnFirstFrame() {
    if (myTrail) myTrail->sortingOrder = OrderLayer;
    if (myLine) myLine->sortingOrder = OrderLayer;
}
