/*
 * Waits, collects the children of each group, then gives each child two endless back-and-forth
 * tweens, one per axis. Offsets are taken from where a member stands after the wait.
 */
#include "enemies/Ripple.h"

#include <algorithm>

#include "platform/tween/Tweens.h"

using namespace platform;

void Ripple::OnActivate() { StartRoutine(Wave()); }

Routine Ripple::Wave() {
    co_await Seconds(wait);
    // Ten groups of a hundred at most; the rest are left alone.
    const int n = std::min<int>(kGroups, static_cast<int>(group.size()));
    for (int i = 0; i < n; ++i) {
        const GameObject* g = group[i].get();
        // A missing group counts as zero members, so both inner loops pass over it without
        // touching `g`.
        k[i] = g ? std::min(g->transform().childCount(), kPerGroup) : 0;
        for (int m = 0; m < k[i]; ++m) hazards[m][i] = g->transform().GetChild(m);
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < k[i]; ++j) {
            Transform* t = hazards[j][i].get();
            if (!t) continue;
            const Vector3 p = t->position();
            // Spreads the starts over one `timerun`: with 1 s and four members they begin at 0,
            // 0.25, 0.5 and 0.75 s.
            const float delay = timerun / static_cast<float>(k[i]) * static_cast<float>(j);
            Tweens::MoveY(*t, p.y - 0.2f, timerun).SetEase(Ease::OutQuad).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
            Tweens::MoveX(*t, p.x + 0.8f, timerun).SetEase(Ease::OutQuad).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
        }
}
