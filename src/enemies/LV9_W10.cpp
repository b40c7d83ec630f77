/*
 * Builds a grid around x = 0 and fills it in waves from a routine. The constructor lays out one
 * pair of columns, activation stretches it into three pairs, and the routine releases a group
 * every half second.
 */
#include "enemies/LV9_W10.h"

#include "enemies/FormationMoves.h"
#include "enemies/ScriptMembers.h"

using namespace platform;

LV9_W10::LV9_W10() {
    for (int i = 0; i < kPerGroup; ++i)
        vitri[i] = Vector3(i < 6 ? -0.8f : 0.8f, 3.2f - 0.8f * static_cast<float>(i % 6), 0.0f);
}

void LV9_W10::OnActivate() {
    for (int i = 0; i < kPerGroup; ++i)
        for (int j = 0; j < kGroups; ++j)
            toado[i][j] = Vector3(static_cast<float>(j + 1) * vitri[i].x, vitri[i].y, 0.0f);
    StartRoutine(Fill());
}

Routine LV9_W10::Fill() {
    ScriptMembers members("LV9_W10");
    const int groups = std::min<int>(kGroups, static_cast<int>(listgroup1.size()));
    for (int g = 0; g < groups; ++g) {
        for (int k = 0; k < kPerGroup; ++k)
            if (Transform* m = members.member(listgroup1[g].get(), k)) {
                FormationMoves::Park(*m, Vector3(0.0f, 1.2f, 0.0f));
                // The reversed index sends group 0 to x = ±2.4 (set 2) and group 2 to x = ±0.8
                // (set 0).
                FormationMoves::Move(*m, toado[k][kGroups - 1 - g], {2.0f, 0.0f, {}, FormationMoves::Space::World});
            }
        co_await Seconds(0.5f);
    }
}
