/*
 * These tests fly formation kind 1 and check when it hands over to the base's movement, then
 * exercise the FormationMoves helpers that kinds share. Whole-wave cases run through
 * FormationFlight, while the narrower ones place members by hand in a FormationFixture and step
 * its world's clock. Setup comes before activation throughout: members, fire kind and option are
 * in place first, and the assertions then sample moments on either side of an expected event. The
 * last test covers reuse of one object, where a second activation behaves differently from the
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FormationFixture.h"
#include "common/FormationFlight.h"
#include "battle/MoveInLine.h"
#include "enemies/Enemyshoot1.h"
#include "enemies/FormationMoves.h"
#include "foundation/ObjectPool.h"
#include "platform/bullets/ShotController.h"
#include "enemies/Type1.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using testing_support::FormationFixture;
using testing_support::FormationFlight;

namespace {

// The tolerance applies to each axis separately and is strict, so a NaN coordinate on either side
// makes the result false.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// Where member i of k of a kind-1 row ends.
Vector3 Cell(int group, int i, int k) {
    // The row's own table entry supplies the height and the x multiplier, so the expected cell
    // follows the table. Members are centred on x = 0 and 0.7 apart: with k = 3 the offsets are
    // -0.7, 0 and 0.7, before the row multiplier and the screen factor.
    const Type1::Row& row = Type1::kRows[group];
    const float t = Done_GameController::heSoTiLeManHinh;
    return Vector3((static_cast<float>(i) - static_cast<float>(k - 1) / 2.0f) * 0.7f * row.traiphai * t, row.y * t,
                   0.0f);
}

}  // namespace

TEST(FormationKindOne, RowsFlyInAndHandOverOnlyForSingleShots) {
    struct Case {
        bool spawner;
        int fireKind;
        bool handsOver;
    };
    // Only the first case hands over: it needs both a spawner and fire kind 0. The last case keeps
    // fire kind 0 and drops the spawner, which separates the two conditions.
    for (const Case k : {Case{true, 0, true}, Case{true, 1, false}, Case{true, 2, false}, Case{false, 0, false}}) {
        FormationFlight flight;
        FormationFlight::Wave wave;
        wave.kind = 1;
        wave.option = 0;
        wave.electric = 1;
        wave.fireKind = k.fireKind;
        wave.withSpawner = k.spawner;
        ASSERT_TRUE(flight.Fly(wave));
        if (!k.spawner) {
            // Without a spawner no one places members: put a row in group 3 by hand.
            for (int i = 0; i < 3; ++i) flight.w.Create("m", &flight.c->groupenemy[3]->transform());
            // The off and on pair starts a new activation now that group 3 has members, and
            // restarts the timing that the steps below count from.
            flight.formation->gameObject().SetActive(false);
            flight.formation->gameObject().SetActive(true);
        }
        const std::string what = std::string(k.spawner ? "spawner" : "none") + " fire " + std::to_string(k.fireKind);
        // Kind 1 has a delay1 of 15 s, so 14.5 s finds the rows in place and the sway not yet
        // started. The 1.0 s step further down crosses that moment.
        flight.StepSeconds(14.5);
        Transform& group3 = flight.c->groupenemy[3]->transform();
        ASSERT_GT(group3.childCount(), 0) << what;
        const int n = group3.childCount();
        // The row is centred on the number of members actually present, so the live child count
        // goes into Cell rather than a fixed row length.
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(Near(group3.GetChild(i)->position(), Cell(3, i, n), 0.01f)) << what << " member " << i;
        EXPECT_FALSE(flight.Swaying()) << what << ": not before delay1";
        if (k.spawner && k.fireKind == 0) {
            const auto* fire = flight.members()[0][0]->gameObject().GetComponent<Enemyshoot1>();
            EXPECT_GT(ObjectPool::CountSpawned(&fire->bullet->gameObject()), 0) << "the rows fire single shots";
        } else if (k.spawner) {
            const auto* fire = flight.members()[0][0]->gameObject().GetComponent<Enemyshoot1>();
            EXPECT_TRUE((k.fireKind == 1 ? fire->Danduoi : fire->DanNhieutia)->shooting()) << what;
        }
        flight.StepSeconds(1.0);
        EXPECT_EQ(flight.Swaying(), k.handsOver) << what;
        flight.StepSeconds(2.5);
        EXPECT_EQ(flight.w.LogCount("VAO DAY") > 0, k.handsOver) << what << ": the links come with the hand-over";
        // Calling front() on the list is fine here because gtest evaluates the streamed message
        // only when the expectation fails, and then the list has an entry.
        EXPECT_TRUE(flight.Errors().empty()) << what << ": " << flight.Errors().front();
    }
}

TEST(FormationKindOne, EachMemberStartsAfterBothWaitsAndLandsThreeSecondsLater) {
    // 8 members in group 2: its last member starts at 8 + 1.05 s and stops at 12.05 s.
    FormationFixture<Type1> f;
    // Groups 0 and 1 stay empty, which shows that the timing of group 2 does not depend on the
    // earlier rows having members.
    f.Members({0, 0, 8});
    f.formationObject->SetActive(true);
    Transform& last = *f.group(2).GetChild(7);
    const Vector3 parked = last.position();
    EXPECT_TRUE(Near(parked, Vector3(-6.5f * Done_GameController::heSoTiLeManHinh,
                                     -1.2f * Done_GameController::heSoTiLeManHinh, 0.0f)));
    // The four samples fall at 9.0, 9.2, 11.5 and 12.1 s, bracketing the start at 9.05 s and the
    // landing at 12.05 s. Each step is relative to the one before, so changing one shifts all
    // later samples.
    f.w.StepSeconds(9.0);
    EXPECT_TRUE(Near(last.position(), parked)) << "still parked at 9 s";
    f.w.StepSeconds(0.2);
    EXPECT_FALSE(Near(last.position(), parked)) << "on its way at 9.2 s";
    f.w.StepSeconds(2.3);
    EXPECT_FALSE(Near(last.position(), Cell(2, 7, 8), 0.05f)) << "not there at 11.5 s";
    f.w.StepSeconds(0.6);
    EXPECT_TRUE(Near(last.position(), Cell(2, 7, 8), 0.01f));
    EXPECT_FLOAT_EQ(f.kind->delay1, 15.0f);
}

TEST(FormationMoves, MemberIsNullPastTheCountAndWarnsOncePerActivation) {
    FormationFixture<Type1> f;
    f.Members({2});
    f.formationObject->SetActive(true);
    FormationMoves moves(*f.kind);
    // Clearing after the activation leaves only the warnings caused by the lookups below to be
    // counted.
    f.w.ClearLog();
    EXPECT_NE(moves.member(0, 1), nullptr);
    EXPECT_EQ(moves.member(0, 2), nullptr);
    EXPECT_EQ(moves.member(1, 0), nullptr);
    // Asking for five returns the two that exist, without null entries. Together with the two
    // failed lookups above this is a third shortfall, yet the log holds one line, and it describes
    // the first.
    EXPECT_EQ(moves.members(0, 5).size(), 2u);
    EXPECT_EQ(f.w.LogCount("Formation kind 1"), 1);
    EXPECT_TRUE(f.w.LogContains("group 0 holds 2 members, member 2 is asked for"));
    f.formationObject->SetActive(false);
    f.formationObject->SetActive(true);
    moves.member(0, 9);
    EXPECT_EQ(f.w.LogCount("Formation kind 1"), 2) << "again in the next activation";
}

TEST(FormationMoves, HandOverFollowsItsPolicy) {
    using P = FormationMoves::Policy;
    struct Case {
        P policy;
        bool spawner;
        int fireKind;
        bool dives;
        bool handsOver;
    };
    // Each policy is paired with the input that decides it. Always still needs a spawner,
    // FireKindZero ignores dives, and FireKindZeroNoDives is refused by dives alone.
    const Case cases[] = {
        {P::Always, true, 2, true, true},          {P::Always, false, 0, false, false},
        {P::FireKindZero, true, 0, true, true},    {P::FireKindZero, true, 1, false, false},
        {P::FireKindZeroNoDives, true, 0, false, true}, {P::FireKindZeroNoDives, true, 0, true, false},
        {P::Never, true, 0, false, false},         {P::WithoutSpawner, false, 0, false, true},
    };
    for (const Case& k : cases) {
        FormationFixture<> f(k.spawner);
        // The fixture's second child carries no EnemyLevel1_2 when built without a spawner, so the
        // pointer is null in those cases and there is nothing to configure.
        if (EnemyLevel1_2* s = f.spawner()) {
            s->isdanduoi = k.fireKind;
            s->isfindPlayer = k.dives;
        }
        f.kind->SetTime(1.0f, 0, 5);
        f.formationObject->SetActive(true);
        // The activation above has to see option 5, which starts no movement. Setting 0 only
        // afterwards means that isMove can become true through HandOver alone.
        f.kind->newOption = 0;  // the option a kind's hand-over then starts
        FormationMoves moves(*f.kind);
        EXPECT_EQ(moves.HandOver(k.policy, 0.5f), k.handsOver) << static_cast<int>(k.policy);
        // delay1 is written whether or not the policy allows the hand-over, so this holds for
        // every row of the table.
        EXPECT_FLOAT_EQ(f.kind->delay1, 0.5f);
        f.w.StepSeconds(0.6);
        EXPECT_EQ(f.kind->isMove, k.handsOver) << static_cast<int>(k.policy);
    }
}

TEST(FormationMoves, APathThenItsCellEndsInTheCellHoweverTheyOverlap) {
    // Delays of 0.2 and 1.0 s cut into the first 2 s lap of the path, and 3.0 s falls in a later
    // lap because the path loops without end.
    for (float cellDelay : {0.2f, 1.0f, 3.0f}) {
        FormationFixture<> f;
        Transform& m = f.w.Create("m").transform();
        const Vector3 path[] = {Vector3(3, 0, 0), Vector3(3, 3, 0), Vector3(-3, 3, 0)};
        FormationMoves::PathSpec spec;
        spec.duration = 2.0f;
        spec.loops = -1;  // a looping path would carry it off again
        FormationMoves::PathThenCell(m, path, spec, Vector3(1, 2, 0), cellDelay, 0.5f);
        f.w.StepSeconds(cellDelay + 0.6);
        EXPECT_TRUE(Near(m.position(), Vector3(1, 2, 0))) << cellDelay;
        // Three more seconds is longer than one lap, so a path still running would have pulled the
        // member out of its cell by now.
        f.w.StepSeconds(3.0);
        EXPECT_TRUE(Near(m.position(), Vector3(1, 2, 0))) << cellDelay;
    }
}

TEST(FormationMoves, FiguresAndSplits) {
    // Member 0 stands straight above the centre, at 1 + 2 = 3, and the quarter turns go left, down
    // and right, which puts member 3 at (2, 1).
    const auto ring = FormationMoves::Ring(4, 2.0f, Vector3(0, 1, 0), 0.0f, 1);
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_TRUE(Near(ring[0], Vector3(0, 3, 0)));
    EXPECT_TRUE(Near(ring[3], Vector3(2, 1, 0)));
    const auto columns = FormationMoves::ColumnPairs(2, 1.5f, -1.0f, 0.5f);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_TRUE(Near(columns[3], Vector3(1.5f, -0.5f, 0)));
    // Five points make index 2 the middle one: halfway along at x = 2 and raised by the full bend
    // of 1, while both ends stay on the given points.
    const auto arc = FormationMoves::BentArc(Vector3(0, 0, 0), Vector3(4, 0, 0), 1.0f, 5);
    EXPECT_TRUE(Near(arc.front(), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(arc[2], Vector3(2, 1, 0)));
    EXPECT_TRUE(Near(arc.back(), Vector3(4, 0, 0)));
    const Vector3 table[] = {Vector3(1, 2, 0)};
    EXPECT_TRUE(Near(FormationMoves::Mirrored(table, 2.0f)[0], Vector3(-2, 4, 0)));

    {
        FormationFixture<> f;
        f.Members({10});
        f.Activate(5, 1.0f, 0.0f);
        FormationMoves moves(*f.kind);
        // The pointer is taken before the split because indices change afterwards. Index 4 is the
        // second of the members 3 to 6 that move to group 1, so it becomes child 1 there.
        const Transform* fourth = moves.member(0, 4);
        const int sizes[] = {3, 4, 2};
        moves.SplitGroup0(sizes);
        EXPECT_EQ(f.count(0), 4) << "three kept and one past the sizes";
        EXPECT_EQ(f.count(1), 4);
        EXPECT_EQ(f.count(2), 2);
        EXPECT_EQ(f.group(1).GetChild(1), fourth);
    }
    FormationFixture<> g;
    g.Members({6});
    g.Activate(5, 1.0f, 0.0f);
    FormationMoves byIndex(*g.kind);
    const Transform* sixth = byIndex.member(0, 5);
    // List k fills group k + 1 in the order written, so member 5 comes before member 0 in group 1.
    // Index 9 does not exist among six members and leaves group 2 empty.
    const std::vector<int> lists[] = {{5, 0}, {9}};
    byIndex.SplitGroup0(lists);
    EXPECT_EQ(g.count(0), 4);
    EXPECT_EQ(g.count(1), 2);
    EXPECT_EQ(g.group(1).GetChild(0), sixth);
    EXPECT_EQ(g.count(2), 0) << "an index past the count is skipped";
}

TEST(FormationKinds, EndlessFreshCopiesRunNoOptionAndRecycledOnesSway) {
    // The endless builder never times a kind: the template's option 5, then the 0 that
    // every deactivation leaves.
    FormationFixture<Type1> f;
    f.Members({0, 0, 0, 2});
    f.formationObject->SetActive(true);
    // Kind 1 would start its option at 15 s, so 16 s is late enough to tell an option that does
    // nothing from one that has not begun.
    f.w.StepSeconds(16.0);
    EXPECT_FALSE(f.kind->isMove);
    f.formationObject->SetActive(false);
    f.formationObject->SetActive(true);
    f.w.StepSeconds(16.0);
    EXPECT_TRUE(f.kind->isMove);
}
