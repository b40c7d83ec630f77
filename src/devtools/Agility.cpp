/*
 * Builds a fixed table of lane positions once, then on a timer filters out the lanes near the
 * player and tweens each child of the group to a random remaining one. OnFirstFrame has to fill
 * the table before FreeLanes can return any lane.
 */
#include "devtools/Agility.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Debug.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void Agility::OnFirstFrame() {
    temp.clear();
    // i runs from -15 to 14, so the lanes lie 0.2 apart from -3.0 to 2.8.
    for (int i = -15; i < kLanes - 15; ++i) temp.push_back(static_cast<float>(i) * 0.2f);
}

std::vector<float> Agility::FreeLanes(float playerX) const {
    // The player's lanes (same whole part, cut toward zero) and the lane on either side of each.
    const int at = static_cast<int>(playerX);
    std::vector<bool> taken(temp.size(), false);
    for (size_t i = 0; i < temp.size(); ++i) {
        // A player at 0.5 takes the lanes from -0.8 to 0.8, and the neighbours at -1.0 and 1.0 go
        // with them.
        if (static_cast<int>(temp[i]) != at) continue;
        taken[i] = true;
        if (i > 0) taken[i - 1] = true;
        if (i + 1 < temp.size()) taken[i + 1] = true;
    }
    std::vector<float> lanes;
    for (size_t i = 0; i < temp.size(); ++i)
        if (!taken[i]) lanes.push_back(temp[i]);
    return lanes;
}

void Agility::OnFrame() {
    if (!player) return;
    const Vector3 p = player->transform().position();
    Debug::DrawLine(p, p + Vector3(0, 10, 0), Color::red());
    CountDown2 += Time::deltaTime();
    if (CountDown2 <= fireRate) return;
    CountDown2 = 0.0f;
    temp3 = FreeLanes(p.x);
    temp2.clear();
    for (float x : temp3) temp2.push_back(static_cast<int>(x));
    if (!Group || temp3.empty()) return;
    Transform& group = Group->transform();
    for (int i = 0; i < group.childCount(); ++i) {
        // Each child draws on its own, so two may get the same lane.
        const float x = temp3[Random::Range(0, static_cast<int>(temp3.size()))];
        const Vector3 to(x, Random::Range(-2.0f, 4.0f), 0.0f);
        Tweens::Move(*group.GetChild(i), to, fireRate).SetEase(Ease::InOutCubic);
    }
}
