/*
 * Moves three groups into place at the same time: groups 0 and 2 into two matching triangles and
 * group 1 into a column between them. timespace is set before the three calls because they use it
 * as the length of their moves.
 */
#include "enemies/Type8.h"

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::array<Vector3, Type8::kTriangle> Type8::kCells = {{
    {2.1f, -0.7f, 0.0f}, {2.1f, -1.4f, 0.0f}, {1.4f, 0.7f, 0.0f}, {1.4f, 0.0f, 0.0f},
    {1.4f, -0.7f, 0.0f}, {1.4f, -1.4f, 0.0f}, {0.7f, 1.4f, 0.0f}, {0.7f, 0.7f, 0.0f},
    {0.7f, 0.0f, 0.0f}, {0.7f, -0.7f, 0.0f}, {0.7f, -1.4f, 0.0f}, {0.7f, -2.1f, 0.0f},
}};

void Type8::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 3; ++i) group[i] = c->groupenemy[i];
    LV1_W1_ALL::OnCreate();
}

// The sign s flips both axes, so the triangles are half-turn images about (0, 0.7) and not
// left-right mirrors. Cell 0 becomes (2.1, 1.4) for s = -1 and (-2.1, 0) for s = +1, before
// scaling.
Vector3 Type8::TriangleCell(int m, int s) const {
    const float fs = static_cast<float>(s);
    return Vector3(-fs * kCells[m].x, fs * kCells[m].y + 0.7f, 0.0f) * tile;
}

void Type8::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    timespace = 2.0f;
    Turn1(0, -1);
    Turn1(2, +1);
    Mid(1);
    moves.HandOver(FormationMoves::Policy::FireKindZeroNoDives, kSettle);
}

void Type8::Turn1(int group1, int leftOrRight) {
    FormationMoves moves(*this);
    const float s = static_cast<float>(leftOrRight);
    for (int m = 0; m < kTriangle; ++m) {
        Transform* t = moves.member(group1, m);
        if (!t) continue;
        // With s = -1 the start is (6, 6) × tile, on the side of that triangle's own cells; s = +1
        // starts at the opposite corner.
        FormationMoves::Park(*t, Vector3(-6.0f * s, -6.0f * s, 0.0f) * tile);
        FormationMoves::Move(*t, TriangleCell(m, leftOrRight), {timespace, 0.0f, Ease::Linear});
    }
}

void Type8::Mid(int g) {
    FormationMoves moves(*this);
    for (int m = 0; m < kColumn; ++m) {
        Transform* t = moves.member(g, m);
        if (!t) continue;
        FormationMoves::Park(*t, Vector3(6.0f, 6.0f, 6.0f));
        // Cells run downwards 0.7 apart: member 0 at 2.8, member 4 at 0, before scaling.
        FormationMoves::Move(*t, Vector3(0.0f, 0.7f * static_cast<float>(4 - m) * tile, 0.0f), {timespace, 0.0f, {}, FormationMoves::Space::World});
    }
}
