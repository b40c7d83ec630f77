/*
 * Activation builds the ring once, and each frame then changes only the texture's offset and
 * scale; without a line renderer both do nothing.
 */
#include "foundation/Circle_Player_Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/LineRenderer.h"

using namespace platform;

void Circle_Player_Collider::OnActivate() {
    line = GetComponent<LineRenderer>();
    if (!line) return;
    line->sortingOrder = layerID;
    // One point more than there are segments: 36 segments take 37 points, 10 degrees apart.
    line->SetPositionCount(segments + 1);
    // Points in local space let the ring follow its object without being rebuilt.
    line->useWorldSpace = false;
    CreatePoints();
}

void Circle_Player_Collider::CreatePoints() {
    if (!line || segments <= 0) return;
    // The first and last points coincide, so the ring is closed; it starts at 20 degrees.
    for (int i = 0; i <= segments; ++i) {
        // Sine gives x and cosine y, so angles run clockwise from the top.
        const float a = (20.0f + static_cast<float>(i) * 360.0f / static_cast<float>(segments)) * Mathf::Deg2Rad;
        line->SetPosition(i, Vector3(std::sin(a) * xradius, std::cos(a) * yradius, 0.0f));
    }
}

void Circle_Player_Collider::OnFrame() {
    if (!line) return;
    const float t = static_cast<float>(Time::time());
    line->material.mainTextureOffset = Vector2(t * -1.2f * 6.0f, 0.0f);
    line->material.mainTextureScale = Vector2(distance * t * 0.2f / 100.0f, 1.0f);
}

void Circle_Player_Collider::VisitRefs(RefVisitor& visitor) { visitor(line); }
