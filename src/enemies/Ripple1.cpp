/*
 * Waits, gathers the children of `parent`, sets them in a row, then starts endless tweens that
 * swap each member's x and y. The row must be laid out first, because the tween targets are
 * computed from those positions.
 */
#include "enemies/Ripple1.h"

#include <cmath>

#include "platform/tween/Tweens.h"

using namespace platform;

void Ripple1::OnActivate() { StartRoutine(Swing()); }

Routine Ripple1::Swing() {
    co_await Seconds(wait);
    count = parent ? parent->transform().childCount() : 0;
    hazards1.clear();
    for (int m = 0; m < count; ++m) hazards1.emplace_back(parent->transform().GetChild(m));
    // Truncates towards zero: five members give -2 and x from -1.6 to 1.6, four also give -2 but x
    // from -1.6 to 0.8.
    const int shift = static_cast<int>(std::trunc(-static_cast<float>(count) / 2.0f));
    for (int m = 0; m < count; ++m) {
        Transform* t = hazards1[m].get();
        if (!t) continue;
        t->SetPosition(Vector3(static_cast<float>(m + shift) * 0.8f, static_cast<float>(y), t->position().z));
    }
    for (int m = 0; m < count; ++m) {
        Transform* t = hazards1[m].get();
        if (!t) continue;
        const Vector3 p = t->position();
        const float delay = timerun / static_cast<float>(count) * static_cast<float>(m);
        // Across: the row's x becomes the height, its height the x.
        Tweens::MoveY(*t, p.x + 0.5f, timerun).SetEase(Ease::OutQuad).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
        Tweens::MoveX(*t, p.y + 0.5f, timerun).SetEase(Ease::OutQuad).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
    }
}
