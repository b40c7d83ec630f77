/*
 * Waits, collects the members into hazards[member][group], then gives each one an endless path.
 */
#include "enemies/XoayVongHinhVuong.h"

#include <algorithm>

#include "enemies/FormationMoves.h"

using namespace platform;

void XoayVongHinhVuong::OnActivate() { Run(group1); }

// The routine takes its list by value, so the wait cannot outlive the caller's vector.
void XoayVongHinhVuong::Run(const std::vector<Ref<GameObject>>& group) { StartRoutine(Diamonds(group)); }

Routine XoayVongHinhVuong::Diamonds(std::vector<Ref<GameObject>> groups) {
    co_await Seconds(delay1);
    // Ten groups of a hundred at most; the rest are left alone.
    const int n = std::min<int>(kGroups, static_cast<int>(groups.size()));
    for (int i = 0; i < n; ++i) {
        const GameObject* g = groups[i].get();
        k[i] = g ? std::min(g->transform().childCount(), kPerGroup) : 0;
        for (int m = 0; m < k[i]; ++m) hazards[m][i] = g->transform().GetChild(m);
    }
    FormationMoves::PathSpec spec;
    spec.duration = 4.0f;
    spec.curve = PathType::Linear;
    spec.ease = Ease::Linear;
    spec.loops = -1;
    spec.loopType = LoopType::Restart;
    for (int i = 0; i < n; ++i)
        for (int m = 0; m < k[i]; ++m) {
            Transform* t = hazards[m][i].get();
            if (!t) continue;
            // Read after the wait, so the diamond is centred where the member stands by then. From
            // (2, 1) it runs to (2, 1.7), (1.3, 1), (2, 0.3), (2.7, 1) and back to (2, 1); ending
            // on p lets Restart loop without a jump.
            const Vector3 p = t->position();
            const Vector3 diamond[] = {p + Vector3(0, 0.7f, 0), p + Vector3(-0.7f, 0, 0), p + Vector3(0, -0.7f, 0),
                                       p + Vector3(0.7f, 0, 0), p};
            FormationMoves::Path(*t, diamond, spec);
        }
}
