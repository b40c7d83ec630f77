/*
 * Redraws a jagged line on a timer: each frame counts down, and when the time is up the points of
 * the object's line renderer are rewritten between the object and its target. Until the next
 * reshape the bolt keeps its shape, even if an end moves.
 */
#include "platform/render/LightningBolt.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Gui.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/VisualRandom.h"

namespace platform {

void LightningBolt::OnFrame() {
    untilReshape_ -= Time::deltaTime();
    if (untilReshape_ > 0.0f) return;
    // The overshoot is not carried over: at 0.05 s and frames of 0.02 s the bolt reshapes every
    // third frame.
    untilReshape_ = flickerSeconds;
    Reshape();
}

void LightningBolt::Reshape() {
    auto* line = GetComponent<LineRenderer>();
    if (!line || !target) return;
    // At least one segment, since n divides below.
    const int n = std::max(segments, 1);
    const Vector3 from = transform().position(), to = target->position();
    const Vector3 along = to - from;
    // A quarter turn in the xy plane: along (3, 4) gives side (-0.8, 0.6).
    const Vector3 side = Vector3(-along.y, along.x, 0.0f).normalized();
    RandomSource& rng = world().Module<VisualRandom>().source();
    line->useWorldSpace = true;
    line->SetPositionCount(n + 1);
    for (int i = 0; i <= n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        // The ends stay put; the bends between them wander.
        const float bend = (i == 0 || i == n) ? 0.0f : rng.RangeFloat(-jitter, jitter);
        line->SetPosition(i, from + along * f + side * bend);
    }
}

void LightningBolt::OnOverlay() {
    if (!controlsShown) return;
    const std::string text = "Lightning  segments " + std::to_string(segments) + "  jitter " +
                             std::to_string(jitter).substr(0, 4) + "  flicker " +
                             std::to_string(flickerSeconds).substr(0, 4) + " s";
    Gui::Label(Rect(0.0f, 40.0f, 900.0f, 36.0f), text, 30, Color(0.6f, 0.9f, 1.0f));
}

}  // namespace platform
