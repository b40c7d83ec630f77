/*
 * Flies the first ten members of `group1` and `group2` along mirrored paths into the outer
 * columns, then drops `group3` and `group4` into the middle. Activation queues the flights and
 * starts a routine that hides the middle columns, waits, and releases them late in the flight.
 */
#include "enemies/LV9_W9.h"

#include <algorithm>

#include "enemies/FormationMoves.h"
#include "enemies/ScriptMembers.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void LV9_W9::OnActivate() {
    ScriptMembers members("LV9_W9");
    k = ScriptMembers::count(group1.get());
    // A slot past the current count must be empty, because the flight loop takes a filled slot as
    // a member to move.
    for (auto& m : hazards1) m = nullptr;
    for (auto& m : hazards2) m = nullptr;
    // Twenty slots; members past them are left alone.
    for (int m = 0; m < std::min(k, kSlots); ++m) {
        hazards1[m] = members.member(group1.get(), m);
        hazards2[m] = members.member(group2.get(), m);
    }
    FormationMoves::PathSpec spec;
    spec.duration = timeRun1;
    spec.curve = PathType::Linear;
    spec.ease = Ease::Linear;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            hazards3[r][c] = hazards1[5 * r + c];
            hazards4[r][c] = hazards2[5 * r + c];
            const float fr = static_cast<float>(r), fc = static_cast<float>(c);
            // The last point is the cell: r = 0, c = 0 ends at (-2.5, 3) and r = 1, c = 4 at
            // (-1.5, -1).
            const Vector3 path[] = {{-2.5f, 7, 0},  {-2.5f, 3, 0},  {2.5f, 3, 0},  {-2.5f, -1, 0},
                                    {2.5f, -1, 0},  {2.5f, -4, 0},  {-2.5f, -4, 0}, {2.5f, -1, 0},
                                    {-2.5f, -1, 0}, {2.5f, 4, 0},   {fr - 2.5f, 3.0f - fc, 0}};
            // The file runs through both rows of the table, so the tenth member (r = 1, c = 4)
            // starts 1.35 s after the first.
            spec.delay = static_cast<float>(5 * r + c) * 0.15f;
            if (Transform* m = hazards3[r][c].get()) {
                FormationMoves::Park(*m, Vector3(-2.5f, 7.0f, 0.0f));
                FormationMoves::Path(*m, path, spec);
            }
            if (Transform* m = hazards4[r][c].get()) {
                FormationMoves::Park(*m, Vector3(2.5f, 7.0f, 0.0f));
                FormationMoves::Path(*m, FormationMoves::Mirrored(path), spec);
            }
        }
    StartRoutine(Drop());
}

Routine LV9_W9::Drop() {
    ScriptMembers members("LV9_W9");
    std::array<Ref<Transform>, 5> left, right;
    for (int m = 0; m < 5; ++m) {
        left[m] = members.member(group3.get(), m);
        right[m] = members.member(group4.get(), m);
        for (Transform* t : {left[m].get(), right[m].get()})
            if (t) {
                t->SetPosition(Vector3(3.5f, 0.0f, 0.0f));
                t->gameObject().SetActive(false);
            }
    }
    // With `timeRun1` = 10 the drop starts at 7 s and lands at 11 s, close to the end of the
    // zig-zag flights.
    co_await Seconds(timeRun1 - 3.0f);
    for (int m = 0; m < 5; ++m) {
        // Slots 0 to 4 land at heights -1 to 3, level with the outer cells. They share a start
        // height and a duration, so slot 0 falls 8 units while slot 4 falls 4, and the column
        // spreads out on the way down.
        const float y = static_cast<float>(m) - 1.0f;
        if (Transform* t = left[m].get()) {
            t->gameObject().SetActive(true);
            t->SetPosition(Vector3(-0.5f, 7.0f, 0.0f));
            Tweens::MoveY(*t, y, 4.0f);
        }
        if (Transform* t = right[m].get()) {
            t->gameObject().SetActive(true);
            t->SetPosition(Vector3(0.5f, 7.0f, 0.0f));
            Tweens::MoveY(*t, y, 4.0f);
        }
    }
}
