// Formation kinds 3 and 20 to 38: every kind flown end to end in the authored scene, their
// hand-over rules, and the figures and timings of the kinds one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "FormationFixture.h"
#include "common/FormationFlight.h"
#include "enemies/FormationKind.h"
#include "platform/core/Transform.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using testing_support::FormationFixture;
using testing_support::FormationFlight;

namespace {

// The factor is a mutable static that ScreenFactor changes further down, so it is read on each
// call and not kept in a constant.
float F() { return Done_GameController::heSoTiLeManHinh; }

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}
// Depth is left out because some kinds fly in from z = 90 times the factor, while the expected
// cells are written with z = 0.
bool NearXY(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps;
}
std::string Str(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

using FM = FormationMoves::Policy;

// Each kind of this issue: the wait before its option, when it hands over, and whether its
// members keep moving (the endless loop; kind 35's ring turns).
struct KindRow {
    int kind;
    // For the kinds that hand over, this must equal the delay1 the kind sets. For kind 28, which
    // never does, it only fixes when the loop is sampled.
    float settle;
    FM policy;
    bool loops = false;
    // The group whose members may still be moving when the others have settled; -1 means no group
    // is exempt.
    int turningGroup = -1;
};
const KindRow kKinds[] = {
    {3, 5, FM::Always},          {20, 7, FM::Always},        {21, 10, FM::Always},
    {22, 13, FM::Always},        {23, 4, FM::Always},        {24, 3, FM::FireKindZeroNoDives},
    {25, 6, FM::Always},         {26, 14, FM::WithoutSpawner}, {27, 24, FM::Always},
    {28, 7.5f, FM::Never, true},  {29, 7, FM::Always},        {30, 3, FM::Always},  // 28: all 35 on the loop by 7 s
    {31, 4, FM::Always},         {32, 5, FM::WithoutSpawner}, {33, 10, FM::Always},
    {34, 8, FM::Always},         {35, 5, FM::WithoutSpawner, false, 1}, {36, 8, FM::Always},
    {37, 8, FM::FireKindZero},   {38, 9, FM::Always},
};

// The list runs group after group, in the order in which the caller builds its group index. A
// member that no longer exists is placed a million units out, so it keeps its slot and fails the
// bounds checks instead of shifting the others.
std::vector<Vector3> Positions(const FormationFlight& flight) {
    std::vector<Vector3> out;
    for (const auto& group : flight.members())
        for (const auto& m : group) out.push_back(m ? m->position() : Vector3(1e6f, 1e6f, 1e6f));
    return out;
}

class EveryKind : public ::testing::TestWithParam<KindRow> {};

}  // namespace

// Headless in the authored scene: the members reach their places (kind 28 keeps looping), the
// hand-over happens at `delay1`, a second activation of the same object flies the same
// figure, and no error line is logged.
TEST_P(EveryKind, FliesInSettlesAndHandsOverAtItsDelay) {
    const KindRow k = GetParam();
    FormationFlight flight;
    FormationFlight::Wave wave;
    wave.kind = k.kind;
    wave.option = 0;
    ASSERT_TRUE(flight.Fly(wave));
    // Without at least one member the loops below would pass without checking anything.
    ASSERT_GT(flight.memberCount(), 0);
    const float f = F();
    // Which member of which group each position belongs to.
    std::vector<int> groupOf;
    for (int g = 0; g < static_cast<int>(flight.members().size()); ++g)
        groupOf.insert(groupOf.end(), flight.members()[g].size(), g);
    // Two samples, 0.1 s and 0.05 s before delay1, show both where each member is and whether it
    // has come to rest before the base can move the groups.
    flight.StepSeconds(k.settle - 0.1);
    const std::vector<Vector3> before = Positions(flight);
    flight.StepSeconds(0.05);
    const std::vector<Vector3> settled = Positions(flight);
    EXPECT_FALSE(flight.Swaying()) << "not before delay1";
    if (k.policy != FM::Never) {
        // Compared exactly as the kind sets it, so changing a kind's wait means changing its row
        // in kKinds too.
        EXPECT_FLOAT_EQ(flight.formation->delay1, k.settle);
    }
    for (size_t i = 0; i < settled.size(); ++i) {
        const Vector3& p = settled[i];
        const bool moving = k.loops || groupOf[i] == k.turningGroup;
        if (k.loops) {
            EXPECT_TRUE(std::fabs(p.x) <= 3.0f * f && std::fabs(p.y) <= 3.0f * f) << "member " << i << " on the loop: " << Str(p);
            EXPECT_FALSE(NearXY(before[i], p)) << "member " << i << " keeps looping";
        } else {
            // The upper bound uses at least a factor of 1 because some kinds, such as 21, keep
            // their row heights unscaled: on a narrow screen their top row still stands at 4.0.
            EXPECT_TRUE(std::fabs(p.x) <= 2.6f * f + 0.01f && p.y >= -1.0f * f - 0.01f && p.y <= 4.0f * std::max(f, 1.0f) + 0.01f)
                << "member " << i << " in view: " << Str(p);
        }
        if (!moving) {
            EXPECT_TRUE(NearXY(before[i], p, 1e-3f)) << "member " << i << " settled: " << Str(p);
        }
        // Starting j below i compares each pair once. Loopers are left out since members on a
        // shared path may pass close to one another.
        for (size_t j = 0; j < i && !k.loops; ++j)
            EXPECT_FALSE(NearXY(settled[j], p, 0.1f)) << "members " << j << " and " << i << " share a cell";
    }
    // This lands 0.25 s after delay1, the last sample having been taken 0.05 s before it.
    flight.StepSeconds(0.3);
    EXPECT_EQ(flight.Swaying(), k.policy != FM::Never) << "the hand-over at delay1";

    if (!k.loops) {
        // The same object again: the same figure.
        flight.formation->gameObject().SetActive(false);
        flight.formation->gameObject().SetActive(true);
        // The same two steps as in the first flight, so that both samples are taken at the same
        // point of the activation. This matters for kind 35, whose ring is already turning by
        // then.
        flight.StepSeconds(k.settle - 0.1);
        flight.StepSeconds(0.05);
        const std::vector<Vector3> again = Positions(flight);
        for (size_t i = 0; i < again.size(); ++i)
            EXPECT_TRUE(NearXY(again[i], settled[i], 0.02f))
                << "member " << i << " second time " << Str(again[i]) << " first " << Str(settled[i]);
    }
    const auto errors = flight.Errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(flight.w.LogCount("Formation kind"), 0) << "every member the kind addresses is there";
}

// Whether the base's option starts, by spawner, fire kind and dives (when: at delay1, above).
// With a spawner the option is 1, whose first step puts the five groups on their circle at
// once, so the hand-over shows in the first frame; without one no member exists and the wave
// is flown to delay1 with option 0.
TEST_P(EveryKind, HandsOverByItsRule) {
    const KindRow k = GetParam();
    struct Case {
        bool spawner;
        int fireKind;
        bool dives;
    };
    // From the plain spawner case, each later case changes one thing: the fire kind to 1 or 2, or
    // the dives. The first case has no spawner at all.
    for (const Case c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 1, false}, Case{true, 2, false},
                         Case{true, 0, true}}) {
        FormationFlight flight;
        FormationFlight::Wave wave;
        wave.kind = k.kind;
        wave.option = c.spawner ? 1 : 0;
        wave.withSpawner = c.spawner;
        wave.fireKind = c.fireKind;
        wave.dives = c.dives;
        ASSERT_TRUE(flight.Fly(wave));
        const std::string what = std::string(c.spawner ? "spawner" : "none") + " fire " +
                                 std::to_string(c.fireKind) + (c.dives ? " dives" : "");
        bool expected = false;
        // The rule is written out again here rather than asked of FormationMoves, so a change to
        // HandOver shows up as a difference.
        switch (k.policy) {
            case FM::Always: expected = c.spawner; break;
            case FM::FireKindZero: expected = c.spawner && c.fireKind == 0; break;
            case FM::FireKindZeroNoDives: expected = c.spawner && c.fireKind == 0 && !c.dives; break;
            case FM::Never: expected = false; break;
            // This policy adds the spawnerless wave to what Always accepts, so it hands over in
            // all five cases.
            case FM::WithoutSpawner: expected = true; break;
        }
        if (c.spawner) {
            flight.StepSeconds(0.05);
            const Vector3 at = flight.c->groupenemy[0]->transform().position();
            // Group 0 away from its stored home position means the option's first step has run. If
            // no hand-over is due, the group must still be exactly at home after these first
            // frames.
            EXPECT_EQ(!Near(at, flight.c->positionOfGroupEachEnemy[0]), expected) << what << Str(at);
        } else {
            // Samples at 0.2 s before and 0.2 s after delay1, so the hand-over has to happen
            // between them.
            flight.StepSeconds(k.settle - 0.2);
            EXPECT_FALSE(flight.Swaying()) << what;
            flight.StepSeconds(0.4);
            EXPECT_EQ(flight.Swaying(), expected) << what;
        }
        const auto errors = flight.Errors();
        EXPECT_TRUE(errors.empty()) << what << ": " << errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds3And20To38, EveryKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindRow>& info) {
                             // gtest needs a unique, alphanumeric name for each parameter, which
                             // the kind number gives as long as kKinds lists a kind once.
                             return "Kind" + std::to_string(info.param.kind);
                         });

namespace {

// The cell of member i of sub-group s of the pair kinds, times the screen factor: each kind's
// columns by sub-group, and its rows (from the top, or from the bottom for `up` sub-groups).
struct PairFigure {
    std::vector<float> columns;
    float top;
    float step;
    std::vector<int> up;  // sub-groups whose member 0 sits at the bottom
};
// Columns come in mirrored pairs: sub-groups 2p and 2p + 1 have opposite x. Kinds 29, 33, 36 and
// 38 fill the same eight columns 0.7 apart and differ in which pair gets which. Kinds 34 and 37
// use six columns 0.9 apart.
PairFigure Figure(int kind) {
    switch (kind) {
        case 29: return {{2.45f, -2.45f, 1.75f, -1.75f, -1.05f, 1.05f, -0.35f, 0.35f}, 2.8f, -0.7f, {}};
        case 33: return {{0.35f, -0.35f, -2.45f, 2.45f, 1.05f, -1.05f, 1.75f, -1.75f}, 2.8f, -0.7f, {}};
        case 34: return {{0.45f, -0.45f, 1.35f, -1.35f, 2.25f, -2.25f}, 2.7f, -0.9f, {}};
        case 36: return {{-2.45f, 2.45f, 0.35f, -0.35f, -1.05f, 1.05f, -1.75f, 1.75f}, 2.8f, -0.7f, {6, 7}};
        case 37: return {{-2.25f, 2.25f, -0.45f, 0.45f, -1.35f, 1.35f}, 3.6f, -0.9f, {}};
        default: return {{-2.45f, 2.45f, 1.75f, -1.75f, -1.05f, 1.05f, 0.35f, -0.35f}, 2.8f, -0.7f, {6, 7}};  // 38
    }
}
Vector3 PairCell(int kind, int member) {
    const PairFigure p = Figure(kind);
    // Sub-groups are runs of five, numbered from member 0. For kind 38, member 31 is sub-group 6,
    // place 1.
    const int s = member / 5, i = member % 5;
    const bool up = std::find(p.up.begin(), p.up.end(), s) != p.up.end();
    // An upward column uses the same five heights, 0 to 2.8, in reverse. Member 31 of kind 38
    // stands at 0.7, where a downward column would put place 1 at 2.1. The fixed 0.7 fits because
    // only kinds with that row step list upward sub-groups.
    const float y = up ? 0.7f * static_cast<float>(i) : p.top + p.step * static_cast<float>(i);
    return Vector3(p.columns[s], y, 0.0f) * F();
}

// Everything is set before the object becomes active, so that the activation finds its members,
// the time value and the option in place. The fixture must have been built with a spawner, since
// the result of spawner() is used unchecked. Option 5, the default, runs no movement of the base,
// so members stay in the cells the kind gives them.
template <class Kind>
void Spawn(FormationFixture<Kind>& f, const std::vector<int>& rows, float TIME, int option = 5) {
    f.Members(rows);
    f.spawner()->TIME = TIME;
    f.kind->SetTime(0.7f, 0, option);
    f.formationObject->SetActive(true);
}

// The first time each member stands in its cell, stepping frame by frame for `seconds`
// (-1 for a member that never does).
template <class Kind>
std::vector<double> Arrivals(FormationFixture<Kind>& f, const std::vector<Transform*>& who,
                             const std::vector<Vector3>& cells, double seconds) {
    // The -1 doubles as the mark for not yet arrived, so only the first arrival is recorded and a
    // member that leaves its cell later keeps that time.
    std::vector<double> at(who.size(), -1.0);
    const double start = Time::time();
    while (Time::time() - start < seconds) {
        f.w.Step();
        // The tolerance is far tighter than elsewhere so that a member still easing in does not
        // count early. Times are read after a frame step, so they can be up to a frame late, which
        // the callers allow for. The two vectors must be in the same order.
        for (size_t i = 0; i < who.size(); ++i)
            if (at[i] < 0 && NearXY(who[i]->position(), cells[i], 2e-5f)) at[i] = Time::time() - start;
    }
    return at;
}

template <class Kind>
void PairKindEndsInCells(int kind, float TIME) {
    FormationFixture<Kind> f;
    // Five members for each column of the kind: six columns for kinds 34 and 37, eight for the
    // others.
    const int n = kind == 34 || kind == 37 ? 30 : 40;
    Spawn(f, {n}, TIME);
    std::vector<Transform*> who;
    for (int i = 0; i < n; ++i) who.push_back(f.group(0).GetChild(i));
    // The wait grows with the time value: 12 s for T = 0 and 18 s for T = 3, so that the longer
    // moves have finished as well.
    f.w.StepSeconds(12.0 + 2.0 * TIME);
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(NearXY(who[i]->position(), PairCell(kind, i), 2e-3f))
            << "kind " << kind << " T " << TIME << " member " << i << " at " << Str(who[i]->position())
            << " cell " << Str(PairCell(kind, i));
    // And it stays there.
    f.w.StepSeconds(2.0 * TIME + 1.0);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(NearXY(who[i]->position(), PairCell(kind, i), 2e-3f)) << kind << " " << i;
}

}  // namespace

// With T 0 and with T 3 (the cell move then starts while the path still runs, for 3 s, and
// the path outlasts it) every member of the pair kinds ends in its cell.
TEST(FormationPairKinds, EveryMemberEndsInItsCellWhateverTheTimeValue) {
    for (float T : {0.0f, 3.0f}) {
        PairKindEndsInCells<Type29>(29, T);
        PairKindEndsInCells<Type33>(33, T);
        PairKindEndsInCells<Type34>(34, T);
        PairKindEndsInCells<Type36>(36, T);
        PairKindEndsInCells<Type37>(37, T);
        PairKindEndsInCells<Type38>(38, T);
    }
}

TEST(FormationKind29, DeactivatedDuringItsRoutineLeavesLaterPairsParked) {
    FormationFixture<Type29> f;
    Spawn(f, {40}, 3.0f);
    f.w.StepSeconds(1.5);  // pairs 1 and 2 have started
    // Switching the object off stops the routine that would start further pairs, but not the moves
    // already running on the members.
    f.formationObject->SetActive(false);
    f.w.StepSeconds(6.0);
    for (int i = 0; i < 40; ++i) {
        const Vector3 p = f.group(0).GetChild(i)->position();
        // A pair is two sub-groups of five, so the two pairs that have started are members 0 to
        // 19. Their moves finish in the 6 s above.
        if (i < 20) {
            EXPECT_TRUE(NearXY(p, PairCell(29, i), 2e-3f)) << "started moves finish: " << i << Str(p);
        } else {
            // The parking point is plain (6, 6, 6), without the screen factor, and is checked with
            // depth included.
            EXPECT_TRUE(Near(p, Vector3(6, 6, 6))) << "later pairs stay parked: " << i << Str(p);
        }
    }
}

TEST(FormationKind34, EachPathKeepsItsOwnColumnWhenTheSharedTableIsRewritten) {
    FormationFixture<Type34> f;
    Spawn(f, {30}, 0.0f);
    const float s = F();
    Transform& first = *f.group(0).GetChild(0);    // sub-group 0, column 0.45
    Transform& mirrored = *f.group(0).GetChild(5);  // sub-group 1, column -0.45
    // Member 22 is sub-group 4, place 2, so its cell is column 2.25 at height 2.7 - 2 * 0.9 = 0.9,
    // the value checked at the end.
    Transform& late = *f.group(0).GetChild(22);    // sub-group 4, member 2
    f.w.StepSeconds(0.7);
    // Full comparison with depth, because the start of the path lies at z = 90 times the factor
    // and the member has not left it yet.
    EXPECT_TRUE(Near(late.position(), Vector3(-6, 2, 90) * s)) << "parked on the path's start: " << Str(late.position());
    f.w.StepSeconds(3.3);  // 4.0 s: the first pair's paths end, after two rewrites of the table
    // The two members end at mirrored columns although the table has been rewritten for later
    // pairs in between. A path that read the table live would finish in another pair's column.
    EXPECT_TRUE(NearXY(first.position(), Vector3(0.45f, -1.8f, 0) * s, 0.02f)) << Str(first.position());
    EXPECT_TRUE(NearXY(mirrored.position(), Vector3(-0.45f, -1.8f, 0) * s, 0.02f)) << Str(mirrored.position());
    // The cell move goes straight up from there.
    f.w.StepSeconds(0.7);
    // At 4.7 s the member is on its way up, so an unchanged x shows that the cell move has no
    // sideways part.
    EXPECT_NEAR(first.position().x, 0.45f * s, 1e-3f);
    f.w.StepSeconds(2.0);
    EXPECT_TRUE(NearXY(first.position(), Vector3(0.45f, 2.7f, 0) * s));
    EXPECT_TRUE(NearXY(mirrored.position(), Vector3(-0.45f, 2.7f, 0) * s));
    EXPECT_TRUE(NearXY(late.position(), Vector3(2.25f, 0.9f, 0) * s));
}

TEST(FormationKind21, GroupsSettleInTheirWindows) {
    FormationFixture<Type21> f;
    Spawn(f, {5, 5, 5, 5, 10}, 2.0f);  // the time value is not read
    const float s = F();
    std::vector<Transform*> who;
    std::vector<Vector3> cells;
    // Only these outer columns carry the screen factor. The x of group 4 and all row heights are
    // plain numbers, as the cells built below show.
    const float columns[] = {-2.4f * s, -1.6f * s, 2.4f * s, 1.6f * s};
    for (int g = 0; g < 4; ++g)
        for (int n = 0; n < 5; ++n) {
            who.push_back(f.group(g).GetChild(n));
            cells.emplace_back(columns[g], 4.0f - 0.8f * static_cast<float>(n), 0.0f);
        }
    for (int n = 0; n < 10; ++n) {
        who.push_back(f.group(4).GetChild(n));
        // The first five of group 4 form the right column and the other five the left, each
        // running down from 4.0 to 0.8.
        cells.emplace_back(n < 5 ? 0.8f : -0.8f, 4.0f - 0.8f * static_cast<float>(n % 5), 0.0f);
    }
    const auto at = Arrivals(f, who, cells, 9.5);
    for (size_t i = 0; i < at.size(); ++i) {
        // The first four groups fill entries 0 to 19, so entry 20 onwards is group 4, which
        // settles 1.5 s later. The lower bounds also reject a member that never arrives, since
        // that reads -1.
        const bool four = i >= 20;
        EXPECT_GE(at[i], (four ? 8.0 : 6.5) - 0.02) << i;
        EXPECT_LE(at[i], (four ? 8.6 : 7.1) + 0.04) << i;
    }
}

TEST(FormationKind23, LastMemberArrivesAt352) {
    FormationFixture<Type23> f;
    Spawn(f, {35}, 0.0f);
    const float s = F();
    std::vector<Transform*> who;
    std::vector<Vector3> cells;
    const float columns[] = {2.4f, 1.6f, 0.8f, 0.0f, -0.8f, -1.6f, -2.4f};
    for (int n = 0; n < 35; ++n) {
        const int k = n / 5, i = n % 5;
        who.push_back(f.group(0).GetChild(n));
        // The columns snake: even ones run upwards from 0 to 3.2 and odd ones downwards. Member 4
        // at the top of the first column is therefore followed by member 5 at the top of the
        // second.
        const float y = k % 2 == 0 ? 0.8f * static_cast<float>(i) : 3.2f - 0.8f * static_cast<float>(i);
        cells.push_back(Vector3(columns[k], y, 0) * s);
    }
    const auto at = Arrivals(f, who, cells, 4.0);
    EXPECT_NEAR(*std::min_element(at.begin(), at.end()), 2.0, 0.04);
    EXPECT_NEAR(*std::max_element(at.begin(), at.end()), 3.52, 0.04);
    // A single member still at -1 would pull the minimum below zero.
    EXPECT_GE(*std::min_element(at.begin(), at.end()), 0.0) << "every member arrives";
}

TEST(FormationKind27, LastSubGroupInPlaceBeforeTheOption) {
    FormationFixture<Type27> f;
    // Option 0 is needed here, unlike the default 5, so that isMove can turn true once the wait is
    // over.
    Spawn(f, {25}, 0.0f, 0);
    const float s = F();
    std::vector<Transform*> who;
    std::vector<Vector3> cells;
    for (int i = 0; i < 5; ++i) {
        who.push_back(f.group(0).GetChild(20 + i));
        cells.push_back(Vector3(0.9f, 3.2f - 0.8f * static_cast<float>(i), 0) * s);
    }
    EXPECT_TRUE(Near(who[0]->position(), Vector3(6, 6, 6))) << "waits at the unscaled point";
    // Arrivals steps the world itself, so this runs the clock to 23.9 s. The short step below then
    // crosses the 24 s mark.
    const auto at = Arrivals(f, who, cells, 23.9);
    EXPECT_NEAR(*std::max_element(at.begin(), at.end()), 21.4, 0.04);
    EXPECT_FALSE(f.kind->isMove);
    f.w.StepSeconds(0.3);
    EXPECT_TRUE(f.kind->isMove) << "the option at 24 s";
}

TEST(FormationKind38, SecondPairSettlesFirst) {
    FormationFixture<Type38> f;
    Spawn(f, {40}, 0.0f);
    EXPECT_TRUE(Near(f.group(0).GetChild(39)->position(), Vector3(0, 6, 0))) << "parked before the hand-over";
    std::vector<Transform*> who;
    std::vector<Vector3> cells;
    for (int n = 0; n < 40; ++n) {
        who.push_back(f.group(0).GetChild(n));
        cells.push_back(PairCell(38, n));
    }
    const auto at = Arrivals(f, who, cells, 8.0);
    // On a tie min_element returns the first entry. The two sub-groups of a pair may arrive in the
    // same frame, and the lower one, 2, is then reported and not 3.
    const auto first = std::min_element(at.begin(), at.end());
    EXPECT_NEAR(*first, 4.1, 0.04);
    EXPECT_EQ((first - at.begin()) / 5, 2) << "sub-group 2, of the second pair";
    // Sub-group 0 belongs to the first pair, yet its last member arrives 2.3 s after the earliest
    // of the second pair.
    EXPECT_NEAR(at[4], 6.4, 0.04) << "member 4 of sub-group 0";
    EXPECT_NEAR(*std::max_element(at.begin(), at.end()), 7.5, 0.04) << "the fourth pair";
}

TEST(FormationKind25, RowsOpenOutInOrderAndGoOnWhenTheDropIsStopped) {
    FormationFixture<Type25> f;
    Spawn(f, {25}, 0.0f);
    const float s = F();
    // Row 0 (members 0..4): member 1 is shot down during its drop.
    f.w.StepSeconds(0.2);
    Transform& shot = *f.group(0).GetChild(1);
    Transform& two = *f.group(0).GetChild(2);
    // A positive count proves that the member was still being moved at 0.2 s, so the kill
    // interrupts the drop and does not come after it.
    EXPECT_GT(Tweens::KillTarget(shot), 0);
    f.w.StepSeconds(0.15);
    // Place 2 opens to the right, towards 0.9, so a positive x at 0.35 s means that the row is
    // opening although one of its drops never completed.
    EXPECT_GT(two.position().x, 0.02f * s) << "the first opening starts without waiting for the drop's end";
    f.w.StepSeconds(6.0);
    // Left to right 3, 1, 0, 2, 4, in every row at its height.
    const float xs[] = {0.0f, -0.9f, 0.9f, -1.8f, 1.8f};
    for (int n = 0; n < 25; ++n) {
        // Member 1 stays wherever its move was killed, so no cell can be expected for it.
        if (n == 1) continue;
        // Rows stack upwards from 0.8: member 13 is row 2, place 3, which gives x = -1.8 and
        // height 2.4, before the factor.
        const Vector3 cell(xs[n % 5], 0.8f * static_cast<float>(n / 5 + 1), 0.0f);
        EXPECT_TRUE(NearXY(f.group(0).GetChild(n)->position(), cell * s)) << n << Str(f.group(0).GetChild(n)->position());
    }
}

TEST(FormationKind25, RowCompleteAfterTwoTimeValuesAndAQuarter) {
    FormationFixture<Type25> f;
    Spawn(f, {25}, 1.0f);
    const float s = F();
    std::vector<Transform*> who;
    std::vector<Vector3> cells;
    const float xs[] = {0.0f, -0.9f, 0.9f, -1.8f, 1.8f};
    // Row 4 is the last to start, and its cells lie at 0.8 * 5 = 4.0.
    for (int n = 20; n < 25; ++n) {
        who.push_back(f.group(0).GetChild(n));
        cells.push_back(Vector3(xs[n % 5], 4.0f, 0) * s);
    }
    const auto at = Arrivals(f, who, cells, 8.0);
    // Row k starts k seconds in, then needs two time values and 1.25 s more. With k = 4 and T = 1
    // that is 7.25 s, inside the 8 s being watched.
    EXPECT_NEAR(*std::max_element(at.begin(), at.end()), 4.0 + 2.0 + 1.25, 0.05) << "row 4: k + 2T + 1.25";
}

TEST(FormationKind35, PyramidAndRingAndTheRingTurnsOnlyWithTheSway) {
    for (int option : {0, 1}) {
        FormationFixture<Type35> f;
        Spawn(f, {15, 18}, 0.0f, option);
        const float s = F();
        const Vector3 centre(0.0f, 1.3f * s, 0.0f);
        // 2.9 s lies just before the 3 s mark where the ring may begin to turn, so the starting
        // angles can be checked exactly.
        f.w.StepSeconds(2.9);
        EXPECT_TRUE(Near(f.group(0).GetChild(0)->position(), Vector3(0, 3.2f, 90) * s)) << "the pyramid's tip";
        Transform& ring0 = *f.group(1).GetChild(0);
        EXPECT_TRUE(Near(ring0.position(), centre + Vector3(2.2f * s, 0, 0)));
        const Vector3 nine = f.group(1).GetChild(9)->position() - centre;
        // Nine steps make 179.982 degrees, so one step is 19.998 and not the even 360 / 18 = 20.
        // The tolerance of 0.01 is smaller than the 0.018 between them, so rounding the step to 20
        // would fail here.
        EXPECT_NEAR(std::atan2(nine.y, nine.x) * 180.0 / 3.14159265, 179.982, 0.01);
        if (option == 0) {
            f.w.StepSeconds(0.1);  // 3 s: it starts turning
            const Vector3 start = ring0.position() - centre;
            const double a0 = std::atan2(start.y, start.x);
            for (int i = 0; i < 60; ++i) f.w.Step();
            const Vector3 p = ring0.position() - centre;
            // The angle falls when turning clockwise, hence start minus end: 60 frames at half a
            // degree give 30. Member 0 starts near angle 0 and ends near -30, so the atan2 jump at
            // 180 degrees is not crossed. The margin is about one frame's turn.
            EXPECT_NEAR((a0 - std::atan2(p.y, p.x)) * 180.0 / 3.14159265, 30.0, 0.6) << "clockwise, half a degree a frame";
            EXPECT_NEAR(std::hypot(p.x, p.y), 2.2f * s, 1e-3f);
            // The member circles the centre without tilting, so its own up direction has to stay
            // the world's up.
            EXPECT_TRUE(Near(ring0.localRotation() * Vector3(0, 1, 0), Vector3(0, 1, 0))) << "upright";
            f.w.StepSeconds(4.0);
            EXPECT_TRUE(f.kind->isMove) << "handed over";
            EXPECT_TRUE(Near(f.c->Parent_of_group_enemy->transform().position(), Vector3())) << "the main group never sways";
        } else {
            f.w.StepSeconds(10.0);
            EXPECT_FALSE(f.kind->isxoay) << "no turn without the sway";
            bool pending = false;
            // One raised flag is enough; which of the five it is does not matter to the test.
            for (bool b : f.kind->isFind) pending = pending || b;
            EXPECT_TRUE(pending) << "the dives wait for a frame step that never comes";
            // A copy, not a reference, so that the comparison after 3 s is made against the
            // earlier state.
            const std::array<bool, 5> flags = f.kind->isFind;
            f.w.StepSeconds(3.0);
            EXPECT_EQ(f.kind->isFind, flags) << "no dive routine ever takes them up";
        }
        f.formationObject->SetActive(false);
        // Holds after either option: deactivation leaves the flag down, so a reused object starts
        // with a ring that stands still.
        EXPECT_FALSE(f.kind->isxoay);
    }
}

TEST(FormationKind3, TheWedgeAndItsShortColumn) {
    {
        FormationFixture<Type3> f;
        Spawn(f, {18, 12}, 0.0f);
        const float s = F();
        f.w.StepSeconds(2.05);
        EXPECT_TRUE(NearXY(f.group(0).GetChild(5)->position(), Vector3(0, -0.7f, 0) * s)) << "the tip";
        EXPECT_TRUE(NearXY(f.group(0).GetChild(17)->position(), Vector3(2.1f, 1.4f, 0) * s));
        EXPECT_TRUE(NearXY(f.group(1).GetChild(11)->position(), Vector3(-2.1f, 1.4f, 0) * s));
        // With twelve in the group, member 9 stands two rows above the last one, at 1.4 + 2 * 0.7
        // = 2.8. With ten, further down, member 9 is itself the last and takes 1.4, so its cell
        // depends on the size of the group.
        EXPECT_TRUE(NearXY(f.group(1).GetChild(9)->position(), Vector3(-2.1f, 2.8f, 0) * s));
        EXPECT_FLOAT_EQ(f.kind->delay1, 5.0f);
    }
    FormationFixture<Type3> f;
    Spawn(f, {18, 10}, 1.0f);
    // With T = 1 the landing is due at 3 s. The samples at 2.9 and 3.05 s lie on either side of
    // it.
    f.w.StepSeconds(2.9);
    EXPECT_FALSE(NearXY(f.group(1).GetChild(9)->position(), Vector3(-2.1f, 1.4f, 0) * F())) << "T + 2 s";
    f.w.StepSeconds(0.15);
    EXPECT_TRUE(NearXY(f.group(1).GetChild(9)->position(), Vector3(-2.1f, 1.4f, 0) * F()));
}

TEST(FormationKind30, RowsBySize) {
    struct Case {
        int n;
        std::vector<Vector3> cells;  // already scaled as the kind scales them
    };
    const float s = F();
    // Rows of one or two members keep a plain height of 2, while for three and five the heights
    // are scaled as well. Five fill the lower row with two members and the upper one with three.
    const Case cases[] = {
        {1, {Vector3(0, 2, 0)}},
        {2, {Vector3(-s, 2, 0), Vector3(s, 2, 0)}},
        {3, {Vector3(-s, 2 * s, 0), Vector3(s, 2 * s, 0), Vector3(0, 3 * s, 0)}},
        {5, {Vector3(-s, 2 * s, 0), Vector3(s, 2 * s, 0), Vector3(-2 * s, 3 * s, 0), Vector3(0, 3 * s, 0),
             Vector3(2 * s, 3 * s, 0)}},
    };
    for (const Case& c : cases) {
        FormationFixture<Type30> f;
        Spawn(f, {c.n}, 0.5f);
        f.w.StepSeconds(1.55);
        for (int i = 0; i < c.n; ++i)
            EXPECT_TRUE(Near(f.group(0).GetChild(i)->position(), c.cells[i])) << c.n << " member " << i;
        EXPECT_FLOAT_EQ(f.kind->delay1, 3.0f);
    }
}

TEST(FormationKind20, GroupsCrossTheMiddleOneAfterAnother) {
    FormationFixture<Type20> f;
    // The gap between the starts of successive groups, set before Spawn so that the activation
    // finds it.
    f.kind->time_wait = 0.5f;
    Spawn(f, {10, 10, 10, 10}, 0.0f);
    const float s = F();
    EXPECT_TRUE(Near(f.group(0).GetChild(0)->position(), Vector3(-4, 4.4f, 0) * s));
    // Places 0 to 4 start on the left and 5 to 9 on the right. The cells checked at the end have
    // the opposite sign, because the two halves cross the middle.
    EXPECT_TRUE(Near(f.group(0).GetChild(5)->position(), Vector3(4, -0.2f, 0) * s));
    EXPECT_TRUE(Near(f.group(1).GetChild(0)->position(), Vector3(7, 7, 7))) << "group 1 waits";
    f.w.StepSeconds(0.55);
    EXPECT_FALSE(Near(f.group(1).GetChild(0)->position(), Vector3(-4, 4.4f, 0) * s)) << "group 1 at 0.5 s";
    EXPECT_TRUE(Near(f.group(3).GetChild(0)->position(), Vector3(7, 7, 7)));
    f.w.StepSeconds(3.6);
    EXPECT_TRUE(NearXY(f.group(0).GetChild(0)->position(), Vector3(2.45f, 0.7f, 0) * s));
    EXPECT_TRUE(NearXY(f.group(0).GetChild(5)->position(), Vector3(-2.45f, 0.7f, 0) * s));
    // Member 9 of group 3 is the last of the last group, so finding it in its cell at 4.15 s shows
    // that the shortest waits and the longest one have both run out.
    EXPECT_TRUE(NearXY(f.group(3).GetChild(9)->position(), Vector3(-0.35f, 3.5f, 0) * s));
}

// Members past a kind's table stay where the spawner put them; members a kind addresses that
// the group lacks are skipped, with one warning.
TEST(FormationKinds3To38, MembersPastTheTableStayAndMissingOnesAreSkipped) {
    // `rows` members; member n of group g (n >= 0) lies past the kind's table.
    auto run = [](auto& f, const std::vector<int>& rows, int g, int n, bool warns, int kind) {
        f.Members(rows);
        Vector3 before;
        if (n >= 0) {
            // The spare member is moved to a spot above the formation's cells, so that staying put
            // cannot be mistaken for having been placed by the kind.
            f.group(g).GetChild(n)->SetPosition(Vector3(0.5f, 9.0f, 0));
            before = f.group(g).GetChild(n)->position();
        }
        f.spawner()->TIME = 0.0f;
        f.kind->SetTime(0.7f, 0, 0);
        // Only lines logged from the activation onwards count towards the number of warnings.
        f.w.ClearLog();
        f.formationObject->SetActive(true);
        f.w.StepSeconds(4.0);
        if (n >= 0) {
            EXPECT_TRUE(Near(f.group(g).GetChild(n)->position(), before)) << "kind " << kind;
        }
        // One warning is expected however many members are missing: kind 29 with 38 lacks two and
        // kind 27 with 20 lacks five, and each logs a single line.
        EXPECT_EQ(f.w.LogCount("Formation kind " + std::to_string(kind)), warns ? 1 : 0) << "kind " << kind;
        for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    };
    { FormationFixture<Type3> f; run(f, {41, 3}, 0, 40, false, 3); }
    { FormationFixture<Type26> f; run(f, {27}, 0, 26, false, 26); }
    { FormationFixture<Type28> f; run(f, {36}, 0, 35, false, 28); }
    { FormationFixture<Type31> f; run(f, {44}, 0, 43, false, 31); }
    { FormationFixture<Type32> f; run(f, {44}, 0, 43, false, 32); }
    { FormationFixture<Type35> f; run(f, {16, 18}, 0, 15, false, 35); }
    { FormationFixture<Type35> f; run(f, {15, 19}, 1, 18, false, 35); }
    { FormationFixture<Type20> f; run(f, {10, 10, 9, 10}, 0, -1, true, 20); }
    { FormationFixture<Type22> f; run(f, {5, 5, 5, 5, 4}, 0, -1, true, 22); }
    { FormationFixture<Type23> f; run(f, {34}, 0, -1, true, 23); }
    { FormationFixture<Type24> f; run(f, {29}, 0, -1, true, 24); }
    { FormationFixture<Type25> f; run(f, {24}, 0, -1, true, 25); }
    { FormationFixture<Type27> f; run(f, {20}, 0, -1, true, 27); }
    { FormationFixture<Type29> f; run(f, {38}, 0, -1, true, 29); }
    { FormationFixture<Type33> f; run(f, {39}, 0, -1, true, 33); }
    { FormationFixture<Type34> f; run(f, {29}, 0, -1, true, 34); }
    { FormationFixture<Type36> f; run(f, {39}, 0, -1, true, 36); }
    { FormationFixture<Type37> f; run(f, {28}, 0, -1, true, 37); }
    { FormationFixture<Type38> f; run(f, {36}, 0, -1, true, 38); }
}

namespace {

// A narrower screen for one test: the kinds take the factor at their creation step.
struct ScreenFactor {
    // The old factor is saved before the body overwrites it and is put back on scope exit, also
    // when an ASSERT returns early, so later tests in the process see the normal screen. Declare
    // it after the fixture and before Spawn: the activation must run under the changed factor.
    explicit ScreenFactor(float f) : saved(Done_GameController::heSoTiLeManHinh) {
        Done_GameController::heSoTiLeManHinh = f;
    }
    ~ScreenFactor() { Done_GameController::heSoTiLeManHinh = saved; }
    float saved;
};

// Flies the kind twice on the same object and returns the members' places after each flight.
template <class Kind>
std::pair<std::vector<Vector3>, std::vector<Vector3>> TwoFlights(FormationFixture<Kind>& f, const std::vector<int>& rows,
                                                                 double seconds) {
    Spawn(f, rows, 0.0f);
    // The lambda reads the live positions at each call, so the first result has to be stored
    // before the object is activated again.
    auto places = [&] {
        std::vector<Vector3> out;
        for (int g = 0; g < static_cast<int>(rows.size()); ++g)
            for (int i = 0; i < f.count(g); ++i) out.push_back(f.group(g).GetChild(i)->position());
        return out;
    };
    f.w.StepSeconds(seconds);
    const auto first = places();
    f.formationObject->SetActive(false);
    f.formationObject->SetActive(true);
    f.w.StepSeconds(seconds);
    // The second reading is taken here, after the second flight. It lists groups and members in
    // the same order as the first, so the two can be compared index by index.
    return {first, places()};
}

template <class Kind>
void SameFigureTwice(const std::vector<int>& rows, double seconds, int kind) {
    FormationFixture<Kind> f;
    ScreenFactor narrow(0.8f);
    const auto [first, second] = TwoFlights(f, rows, seconds);
    // This has to be an ASSERT, because the loop below uses the indices of the first list on the
    // second.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(Near(first[i], second[i])) << "kind " << kind << " member " << i << Str(first[i]) << Str(second[i]);
}

}  // namespace

// Tables scaled at creation are scaled once: on a screen factor of 0.8 a second activation of
// the same object flies the same figure.
TEST(FormationKinds3To38, ASecondActivationOnANarrowScreenFliesTheSameFigure) {
    // The durations do not run past the waits in kKinds. Deactivation leaves option 0 behind, so a
    // longer second flight would include the base's sway and no longer match the first.
    SameFigureTwice<Type3>({18, 12}, 3.0, 3);
    SameFigureTwice<Type20>({10, 10, 10, 10}, 6.5, 20);
    SameFigureTwice<Type21>({5, 5, 5, 5, 10}, 9.0, 21);
    SameFigureTwice<Type22>({5, 5, 5, 5, 5}, 13.0, 22);
    SameFigureTwice<Type31>({43}, 3.0, 31);
    SameFigureTwice<Type32>({43}, 3.0, 32);
    SameFigureTwice<Type34>({30}, 7.0, 34);
    // 2.5 s also ends before 3 s, when the ring would begin to turn in the second flight.
    SameFigureTwice<Type35>({15, 18}, 2.5, 35);
}

TEST(FormationKinds3To38, OnANarrowScreenTheScaledPartsFollowTheFactorAndTheOthersDoNot) {
    {
        // Kind 34: columns ±0.36, ±1.08, ±1.8 and rows 2.16 .. -0.72.
        FormationFixture<Type34> f;
        ScreenFactor narrow(0.8f);
        Spawn(f, {30}, 0.0f);
        f.w.StepSeconds(7.0);
        EXPECT_TRUE(NearXY(f.group(0).GetChild(0)->position(), Vector3(0.36f, 2.16f, 0)));
        // Member 29 is sub-group 5, place 4: column -2.25 * 0.8 = -1.8 and height (2.7 - 4 * 0.9)
        // * 0.8 = -0.72, so both axes follow the factor.
        EXPECT_TRUE(NearXY(f.group(0).GetChild(29)->position(), Vector3(-1.8f, -0.72f, 0)));
    }
    {
        // Kind 21: the outer columns move in, the middle ones and every row stay.
        FormationFixture<Type21> f;
        ScreenFactor narrow(0.8f);
        Spawn(f, {5, 5, 5, 5, 10}, 0.0f);
        f.w.StepSeconds(9.0);
        EXPECT_TRUE(NearXY(f.group(0).GetChild(0)->position(), Vector3(-2.4f * 0.8f, 4.0f, 0)));
        // Place 4 is the lowest row, 4.0 - 4 * 0.8 = 0.8. Only the x of 1.6 is narrowed, to 1.28.
        EXPECT_TRUE(NearXY(f.group(3).GetChild(4)->position(), Vector3(1.6f * 0.8f, 0.8f, 0)));
        EXPECT_TRUE(NearXY(f.group(4).GetChild(0)->position(), Vector3(0.8f, 4.0f, 0)));
        EXPECT_TRUE(NearXY(f.group(4).GetChild(9)->position(), Vector3(-0.8f, 0.8f, 0)));
    }
    {
        // Kind 30 with one member: the height does not follow the factor.
        FormationFixture<Type30> f;
        ScreenFactor narrow(0.8f);
        Spawn(f, {1}, 0.0f);
        f.w.StepSeconds(1.5);
        // If the factor were applied, the height would read 1.6 and not 2.
        EXPECT_TRUE(Near(f.group(0).GetChild(0)->position(), Vector3(0, 2, 0)));
    }
}
