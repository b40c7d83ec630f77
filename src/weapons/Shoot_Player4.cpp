/*
 * Fires volleys of up to three bullet groups by named repeating calls instead of a frame timer.
 * congdan replaces the running schedule with one for its level, pow adds a power volley, and both
 * end in Fire, which reads the ring sizes from the step table, clones dan_mid for each non-empty
 * group, has child 0 build the ring and sets the group drifting.
 */
#include "weapons/Shoot_Player4.h"

#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "weapons/Setposition.h"

using namespace platform;

namespace {

// Steps Fire1 .. Fire13, then POW.
constexpr std::array<std::array<int, 3>, Shoot_Player4::kLevels + 1> kGroups = {{
    {0, 1, 0}, {0, 2, 0}, {1, 1, 1}, {1, 2, 1}, {2, 1, 2}, {2, 2, 2}, {2, 3, 2},
    {3, 2, 3}, {3, 3, 3}, {3, 4, 3}, {4, 3, 4}, {4, 4, 4}, {4, 5, 4}, {5, 5, 5},
}};

}  // namespace

std::array<int, 3> Shoot_Player4::Groups(int step) {
    if (step < 1 || step > kLevels + 1) return {0, 0, 0};
    return kGroups[static_cast<size_t>(step - 1)];
}

void Shoot_Player4::congdan(int level) {
    CancelAllCalls();
    a = Vector3(0.25f, 0.0f, 0.0f);
    // No volley step above 13: those levels fire nothing.
    if (level < 1 || level > kLevels) return;
    CallRepeating("Fire" + std::to_string(level), delay, fireRate, [this, level] { Fire(level); });
}

void Shoot_Player4::pow() {
    // Only an earlier POW is cancelled, so a second call restarts it; a level's volleys go on
    // beside it until congdan clears both.
    CancelCall("POW");
    CallRepeating("POW", delay, fireRate, [this] { POW(); });
}

void Shoot_Player4::Fire(int step) {
    if (sound) sound->Play();
    const std::array<int, 3> counts = Groups(step);
    const Vector3 origins[3] = {left, mid, right};
    const float f = Done_GameController::heSoTiLeManHinh;
    for (int g = 0; g < 3; ++g) {
        // Steps 1 and 2 have 0 at the sides, so they launch the middle group alone.
        if (counts[g] == 0 || !dan_mid) continue;
        GameObject& group = Clone(*dan_mid, transform().position() + origins[g], Quaternion::identity());
        group.transform().SetParent(chuadan.get(), true);
        // Set after parenting, so f has the last word on the local scale.
        group.transform().SetLocalScale(Vector3(f, f, f));
        group.SetActive(true);
        if (group.transform().childCount() > 0)
            if (auto* ring = group.transform().GetChild(0)->gameObject().GetComponent<Setposition>())
                ring->Instan(counts[g]);
        if (auto* drift = group.GetComponent<MoveInLine>()) drift->ControlSpeed(kDrift[g], speed);
    }
}
