/*
 * Fetches the line renderer at creation, then each frame shifts its live material's texture and
 * copies that material.
 */
#include "foundation/TestUpdateLine.h"

#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"

using namespace platform;

void TestUpdateLine::OnCreate() { lineRenderer = GetComponent<LineRenderer>(); }

void TestUpdateLine::OnFrame() {
    if (!lineRenderer) return;
    Material& live = lineRenderer->material;
    if (AnimateUV) {
        // Start offset 0.25 and rate 0.5 give 1.25 at two seconds.
        live.mainTextureOffset = Vector2(initialBeamOffset + static_cast<float>(Time::time()) * UVTime, 0.0f);
    }
    material = live;
}

void TestUpdateLine::VisitRefs(RefVisitor& visitor) { visitor(lineRenderer); }
