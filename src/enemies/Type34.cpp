/*
 * Sends six sub-groups of five down one shared zig-zag, half of them mirrored, and lifts each
 * member from the end of the path into its cell. The path table is scaled once at creation and its
 * last x is rewritten before each unmirrored launch, so the table is working state and not a
 * constant. Activation needs a spawner and must split the group before it parks or launches it.
 */
#include "enemies/Type34.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

Type34::Type34()
    : waypoints{Vector3(-6, 2, 90),       Vector3(-2.25f, 2, 90),   Vector3(-2.25f, -4.5f, 90),
                Vector3(2.25f, -4.5f, 90), Vector3(2.25f, -3.6f, 90), Vector3(-2.25f, -3.6f, 90),
                Vector3(-2.25f, -2.7f, 90), Vector3(2.25f, -2.7f, 90), Vector3(2.25f, -1.8f, 90),
                Vector3(0, -1.8f, 90)} {}

void Type34::MakeRoom() { mirrored_.reserve(waypoints.size()); }

void Type34::OnCreate() {
    MakeRoom();
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    // Scales in place, so it may run only once per object: a second pass would apply the factor
    // twice.
    for (Vector3& p : waypoints) p = p * tile;
    LV1_W1_ALL::OnCreate();
}

void Type34::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    Set_IDLE();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type34::Tachnhom() {
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type34::Set_IDLE() { PairFlight::Park(enemy, Vector3(6, 6, 6)); }

Routine Type34::thuchien() {
    const float f = tile;
    // Offsets 0.45, 1.35 and 2.25 to either side make six columns 0.9 apart. They are scaled here
    // because they are written into a table that already is.
    Nhom1(enemyk[0], 0.45f * f);
    Nhom2(enemyk[1], -0.45f * f);
    co_await Seconds(0.3);
    Nhom1(enemyk[2], 1.35f * f);
    Nhom2(enemyk[3], -1.35f * f);
    co_await Seconds(0.3);
    Nhom1(enemyk[4], 2.25f * f);
    Nhom2(enemyk[5], -2.25f * f);
}

void Type34::Nhom1(const PairFlight::SubGroup& five, float hoanhdo) {
    // The shared table ends in this sub-group's column; each path takes its own copy of it,
    // so the next sub-group's rewrite leaves the paths already started alone.
    waypoints.back().x = hoanhdo;
    Fly(five, waypoints, hoanhdo);
}

void Type34::Nhom2(const PairFlight::SubGroup& five, float hoanhdo) {
    // Factor 1, because the table was scaled at creation. The copied last x belongs to the column
    // Nhom1 wrote last, so it is replaced before the flight.
    FormationMoves::ScaledInto(waypoints, 1.0f, true, mirrored_);
    mirrored_.back().x = hoanhdo;
    Fly(five, mirrored_, hoanhdo);
}

void Type34::Fly(const PairFlight::SubGroup& five, const std::vector<Vector3>& path, float hoanhdo) {
    FormationMoves::PathSpec spec;
    spec.duration = TIME + 4.0f;
    spec.curve = PathType::Linear;
    spec.ease = Ease::Linear;
    for (int i = 0; i < 5; ++i) {
        Transform* m = five[i].get();
        if (!m) continue;
        const float fi = static_cast<float>(i);
        spec.delay = 0.1f * fi;
        FormationMoves::Park(*m, path.front());
        // Only the row is scaled here, as hoanhdo already carries the factor. The path ends in the
        // same column, so this is a straight lift: member 1 rises from y -1.8 to 2.7 - 0.9 = 1.8,
        // times tile. With TIME 0 it starts as the path ends, at 0.1 + 4 = 4.1 s.
        FormationMoves::PathThenCell(*m, path, spec, Vector3(hoanhdo, (2.7f - 0.9f * fi) * tile, 0.0f),
                                     0.1f * fi + 4.0f, 1.5f);
    }
}
