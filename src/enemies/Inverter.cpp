/*
 * Lays a group's members out on a square grid one unit apart and moves each by offsets looked up
 * from its cell's parity class. `OnActivate` fills `ENEMY` first, because the later motions find
 * their members there. Types 0 and 1 start endless yoyo tweens and are then done, while type 2
 * hands over to the `Steps` routine, which runs once and ends. A missing member leaves an empty
 * slot that the loops skip.
 */
#include "enemies/Inverter.h"

#include "enemies/FormationMoves.h"
#include "enemies/ScriptMembers.h"

using namespace platform;

namespace {

// The four classes of cell: A (even, even), B (odd, odd), C (odd, even), D (even, odd).
int ClassOf(int i, int j) {
    // The `== 1` test tells odd from even only for indexes of 0 or more, which the grid loops keep
    // to; cell (3, 2) gives class 2.
    const bool oddI = i % 2 == 1, oddJ = j % 2 == 1;
    if (!oddI && !oddJ) return 0;
    if (oddI && oddJ) return 1;
    return oddI ? 2 : 3;
}

// Per class: the swing's end, the circle's three points and the three steps, all relative.
const Vector3 kSwing[] = {{1, 1, 1}, {-1, -1, -1}, {-1, 1, 0}, {1, -1, 0}};
const Vector3 kCircle[][3] = {{{1, 0, 0}, {1, 1, 1}, {0, 1, 0}},
                              {{-1, 0, 0}, {-1, -1, -1}, {0, -1, 0}},
                              {{0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}},
                              {{0, -1, 0}, {1, -1, 0}, {1, 0, 0}}};
// Unlike the circle's points, which are measured from the cell, these add up: class A stands at
// (1, 0), (2, 1) and (2, 2) from its cell in x and y.
const Vector3 kSteps[][3] = {{{1, 0, 0}, {1, 1, 1}, {0, 1, 0}},
                             {{-1, 0, 0}, {-1, -1, -1}, {0, 1, 0}},
                             {{0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}},
                             {{0, -1, 0}, {1, -1, 0}, {1, 0, 0}}};

}  // namespace

void Inverter::OnActivate() {
    ScriptMembers members("Inverter");
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            // i is the column and j the row: slot 8 is i 1, j 2 and parks at (-1.5, -0.5).
            Transform* m = members.member(Group.get(), kSide * i + j);
            enemy[kSide * i + j] = m;
            ENEMY[i][j] = m;
            if (m) FormationMoves::Park(*m, Vector3(static_cast<float>(i) - 2.5f, static_cast<float>(j) - 2.5f, 0.0f));
        }
    if (type == 2) {
        StartRoutine(Steps());
        return;
    }
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            Transform* m = ENEMY[i][j].get();
            if (!m) continue;
            const int c = ClassOf(i, j);
            const Vector3 p = m->position();
            if (type == 0) {
                FormationMoves::Move(*m, p + kSwing[c], {2.0f, 0.0f, {}, FormationMoves::Space::World})
                    .SetLoops(-1, LoopType::Yoyo);
            } else if (type == 1) {
                const Vector3 path[] = {p + kCircle[c][0], p + kCircle[c][1], p + kCircle[c][2], p};
                FormationMoves::PathSpec spec;
                spec.duration = 5.0f;
                spec.curve = PathType::Linear;
                spec.loops = -1;
                spec.loopType = LoopType::Yoyo;
                FormationMoves::Path(*m, path, spec);
            }
        }
}

Routine Inverter::Steps() {
    for (int step = 0; step < 3; ++step) {
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j)
                if (Transform* m = ENEMY[i][j].get())
                    FormationMoves::Move(*m, m->position() + kSteps[ClassOf(i, j)][step],
                                         {1.0f, 0.0f, {}, FormationMoves::Space::World});
        co_await Seconds(1.0f);
    }
    co_await Seconds(1.0f);
}
