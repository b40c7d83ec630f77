// Formation kinds 42 to 50: their figures, timings, hand-overs and short or long groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FormationFixture.h"
#include "common/FormationFlight.h"
#include "enemies/FormationKind.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using testing_support::FormationFixture;
using testing_support::FormationFlight;

namespace {

// The cells of one figure lie at least 0.7 apart before scaling, so with a factor near 1 a
// tolerance of 0.02 cannot match a member to two cells.
bool Near(const Vector3& a, const Vector3& b, float eps = 0.02f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// Read anew on each call because a scene sets its own factor when it is built. A value kept from
// before the fixture could belong to an earlier scene.
float F() { return Done_GameController::heSoTiLeManHinh; }

// A figure as columns: x and its rows, taken at ±x unless the column is the middle one.
struct Column {
    float x;
    std::vector<float> rows;
};
// A column at x = 0.7 with the row 2.8 yields (0.7, 2.8) and (-0.7, 2.8), while one at x = 0
// yields a single point, as mirroring would count it twice. The order of the points is free, since
// FormsFigure matches them in any order.
std::vector<Vector3> Figure(const std::vector<Column>& columns, float scale) {
    std::vector<Vector3> out;
    for (const Column& c : columns)
        for (float y : c.rows) {
            out.emplace_back(c.x * scale, y * scale, 0.0f);
            if (c.x != 0.0f) out.emplace_back(-c.x * scale, y * scale, 0.0f);
        }
    return out;
}

std::vector<Vector3> Kind42Figure() {
    std::vector<Vector3> out;
    // Two columns of three rows on both sides give 12 points. These and the 11 points of the cross
    // stay unscaled; only the top row below is multiplied by the factor.
    for (float x : {2.1f, 1.4f})
        for (float y : {2.1f, 1.4f, 0.7f}) out.emplace_back(x, y, 0), out.emplace_back(-x, y, 0);
    const float cross[][2] = {{0, 2.1f},  {-0.7f, 1.4f}, {0, 1.4f},     {0.7f, 1.4f}, {0, 0.7f},   {-0.7f, 0},
                              {0, 0},     {0.7f, 0},     {-0.7f, -0.7f}, {0, -0.7f},  {0.7f, -0.7f}};
    for (const auto& p : cross) out.emplace_back(p[0], p[1], 0);
    // The five members of the top row run from x = -1.4 for j = 0 to x = 1.4 for j = 4, which
    // brings the figure to 12 + 11 + 5 = 28 points.
    for (int j = 0; j < 5; ++j) out.emplace_back((0.7f * j - 1.4f) * F(), 2.8f * F(), 0);
    return out;
}

std::vector<Vector3> FigureOf(int kind) {
    const float f = F();
    switch (kind) {
        case 42: return Kind42Figure();
        // The point count must equal the members of a full wave, or FormsFigure fails on size
        // alone. Here (4 + 6 + 5) x 2 = 30.
        case 43: return Figure({{2.25f, {2.8f, 2.1f, 0.7f, 0}}, {0.45f, {4.2f, 3.5f, 2.1f, 1.4f, 0.7f, 0}},
                                {1.35f, {3.5f, 2.8f, 2.1f, 0.7f, 0}}}, f);
        case 44: {
            std::vector<Vector3> out;
            auto row = [&](float y, std::vector<float> xs) {
                for (float x : xs) out.emplace_back(x * f, y * f, 0);
            };
            row(3.2f, {1.6f, 0, -1.6f});
            row(2.4f, {2.4f, 1.6f, 0.8f, 0, -0.8f, -1.6f, -2.4f});
            row(1.6f, {2.4f, 1.6f, 0.8f, 0, -0.8f, -1.6f, -2.4f});
            row(0.8f, {1.6f, 0.8f, 0, -0.8f, -1.6f});
            row(0.0f, {1.6f, -1.6f});
            row(-0.8f, {2.4f, -2.4f, 0.8f, -0.8f});
            return out;
        }
        case 45: return Figure({{2.45f, {2.1f, 1.4f, -0.7f}}, {1.75f, {2.8f, 2.1f, 1.4f, 0}},
                                {1.05f, {2.8f, 2.1f, 1.4f, 0.7f, 0, -0.7f}}, {0.35f, {0, 0.7f, 2.1f}}}, f);
        case 46: return Figure({{2.45f, {2.8f, 0.7f, -0.7f}}, {0.35f, {2.8f, 2.1f, 1.4f, 0.7f}},
                                {1.05f, {2.8f, 2.1f, 1.4f, 0.7f, -0.7f}}, {1.75f, {0, 2.1f, 2.8f}}}, f);
        case 47: return Figure({{0.35f, {2.8f, 2.1f, 1.4f, 0.7f, -0.7f}}, {2.45f, {1.4f, 0}},
                                {1.05f, {2.1f, 1.4f, 0}}, {1.75f, {2.8f, 2.1f, 1.4f, 0.7f, 0, -0.7f}}}, f);
        case 48: return Figure({{2.45f, {2.1f, 1.4f}}, {1.75f, {2.8f, 1.4f, 0.7f}}, {1.05f, {3.5f, 1.4f, 0.7f, 0}},
                                {0.35f, {2.8f, 2.1f, 1.4f, 0.7f, 0}}}, f);
        // Thirteen mirrored rows give 26 points and the middle column adds 6 single ones, 32 in
        // all.
        case 50: return Figure({{2.1f, {2.1f, 0}}, {1.4f, {2.8f, 2.1f, 0, -0.7f}},
                                {0.7f, {2.8f, 2.1f, 1.4f, 0.7f, 0, -0.7f, -1.4f}}, {0, {2.8f, 2.1f, 1.4f, 0, -0.7f, -1.4f}}},
                               f);
        // A kind without a fixed figure, such as 49 with its turning rings, gets an empty list,
        // which no wave with members can match.
        default: return {};
    }
}

// Seconds after activation by which a kind's last member is in its cell (wave time 0).
double SettledBy(int kind) {
    static const std::map<int, double> kTimes = {{42, 7.5}, {43, 4.5}, {44, 3.46}, {45, 7.2},
                                                 {46, 7.2}, {47, 10.0}, {48, 6.0}, {50, 10.0}};
    // at() throws for a kind missing from the table, where operator[] would not compile on a const
    // map. A new handing kind needs an entry here as well as in FigureOf.
    return kTimes.at(kind);
}

// Every point is matched by one member and every member stands on one point.
::testing::AssertionResult FormsFigure(const std::vector<Vector3>& at, std::vector<Vector3> figure) {
    // Equal sizes are what make the matching complete: each member uses up one point, so if all of
    // them find one, no point is left over.
    if (at.size() != figure.size())
        return ::testing::AssertionFailure() << at.size() << " members for a figure of " << figure.size();
    for (size_t i = 0; i < at.size(); ++i) {
        auto hit = std::find_if(figure.begin(), figure.end(), [&](const Vector3& p) { return Near(p, at[i]); });
        if (hit == figure.end())
            return ::testing::AssertionFailure() << "member " << i << " at (" << at[i].x << ", " << at[i].y << ", "
                                                 << at[i].z << ") is on no free cell";
        // Removing the point keeps a second member from claiming it. Two members on one cell
        // therefore fail at the second, even though both stand on a valid point. The list is
        // passed by value because it is consumed.
        figure.erase(hit);
    }
    return ::testing::AssertionSuccess();
}

// Where the flight's members stand, relative to the main group the option sways.
std::vector<Vector3> Figure(const FormationFlight& flight) {
    std::vector<Vector3> out;
    const Vector3 main = flight.c->Parent_of_group_enemy->transform().position();
    // Subtracting the main group's position takes the sway out, so the same table serves before
    // and during it. An empty member slot is skipped and then shows up as a size mismatch.
    for (const auto& group : flight.members())
        for (const auto& m : group)
            if (m) out.push_back(m->position() - main);
    return out;
}

// Kind 49 is left out because it never hands over; it has a test of its own.
const int kHandingKinds[] = {42, 43, 44, 45, 46, 47, 48, 50};

}  // namespace

// Every kind flies a wave in the authored scene: its members reach their figure, the option
// begins at delay1 and not before, and nothing logs an error. With a wave time value above 0 the
// kinds whose slides start while their paths still run end in the same figure.
TEST(FormationKindsLate, EveryKindFliesItsFigureAndHandsOverAtDelay1) {
    for (int kind : kHandingKinds)
        for (float T : {0.0f, 2.5f}) {
            if (T > 0.0f && (kind == 42 || kind == 44 || kind == 48)) continue;  // no time value read
            SCOPED_TRACE("kind " + std::to_string(kind) + " TIME " + std::to_string(T));
            FormationFlight flight;
            FormationFlight::Wave wave;
            wave.kind = kind;
            wave.option = 0;
            wave.electric = 1;
            wave.TIME = T;
            wave.timerun = 5.0f;  // a slow sway, so the figure stays readable against the main group
            ASSERT_TRUE(flight.Fly(wave));
            // Read after Fly, when the kind has set its own delay. The steps that follow look 0.1
            // s before and 0.1 s after that moment.
            const float settle = flight.formation->delay1;
            flight.StepSeconds(settle - 0.1);
            EXPECT_FALSE(flight.Swaying()) << "not before delay1";
            flight.StepSeconds(0.2);
            EXPECT_TRUE(flight.Swaying()) << "the option at delay1 = " << settle;
            // The hand-over can come later than the last arrival, and the remaining time would
            // then be negative: with a delay1 of 5 s, kind 43 would give 4.5 + 0.2 - 5.1 = -0.4.
            // The clamp turns that into no step at all.
            flight.StepSeconds(std::max(0.0, SettledBy(kind) + 0.2 - flight.sinceActivation()));
            EXPECT_TRUE(FormsFigure(Figure(flight), FigureOf(kind)));
            // At least 2.6 s have passed since delay1 after this step, enough for the links that
            // come 2 s after it.
            flight.StepSeconds(2.5);
            EXPECT_TRUE(flight.w.LogCount("VAO DAY") > 0) << "the lightning links come 2 s after delay1";
            EXPECT_TRUE(FormsFigure(Figure(flight), FigureOf(kind))) << "the figure holds while it sways";
            const auto errors = flight.Errors();
            // The streamed message is evaluated only when the check fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
}

TEST(FormationKindsLate, KindFortyNineTurnsItsRingsAndNeverHandsOver) {
    FormationFlight flight;
    FormationFlight::Wave wave;
    wave.kind = 49;
    wave.option = 0;
    ASSERT_TRUE(flight.Fly(wave));
    auto* rings = dynamic_cast<Type49*>(flight.formation.get());
    ASSERT_TRUE(rings);
    const Vector3 centre = rings->Center_circle;
    const float R = 0.8f * F();
    flight.StepSeconds(2.0);
    std::vector<Vector3> before;
    int n = 0;
    for (const auto& m : flight.members()[0]) {
        // Members 0 to 5 lie on a circle of radius R, 6 to 11 on 2R and 12 to 23 on R times the
        // square root of 7, which is 2.6457512. That accounts for the 24 members counted below.
        const float expected = n < 6 ? R : n < 12 ? 2.0f * R : 2.6457512f * R;
        const Vector3 d = m->position() - centre;
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), expected, 0.02f) << "member " << n;
        before.push_back(m->position());
        ++n;
    }
    EXPECT_EQ(n, 24);
    flight.StepSeconds(3.0);
    n = 0;
    for (const auto& m : flight.members()[0]) {
        const Vector3 d = m->position() - centre;
        const float expected = n < 6 ? R : n < 12 ? 2.0f * R : 2.6457512f * R;
        // Catmull-Rom between ring points strays a little from the circle.
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), expected, 0.15f * expected) << "member " << n;
        // Keeping the radius alone would also pass for rings that stand still, so each member must
        // have moved by 0.1 or more on some axis.
        EXPECT_FALSE(Near(m->position(), before[n], 0.1f)) << "member " << n << " turns";
        ++n;
    }
    flight.StepSeconds(8.0);
    EXPECT_FALSE(flight.Swaying());
    EXPECT_EQ(flight.w.LogCount("VAO DAY"), 0) << "no hand-over, no links";
    EXPECT_TRUE(flight.Errors().empty());
}

TEST(FormationKindsLate, KindFortyThreeHandsOverOnlyForSingleShots) {
    // The flights of the test over all handing kinds leave fireKind at its default and do expect
    // the hand-over for kind 43. Here the members still reach their figure, and only the sway and
    // the links stay away.
    for (int fireKind : {1, 2}) {
        FormationFlight flight;
        FormationFlight::Wave wave;
        wave.kind = 43;
        wave.option = 0;
        wave.electric = 1;
        wave.fireKind = fireKind;
        ASSERT_TRUE(flight.Fly(wave));
        flight.StepSeconds(8.0);
        EXPECT_TRUE(FormsFigure(Figure(flight), FigureOf(43))) << "the members fly in and stay";
        EXPECT_FALSE(flight.Swaying()) << fireKind;
        EXPECT_EQ(flight.w.LogCount("VAO DAY"), 0) << fireKind;
    }
}

TEST(FormationKindsLate, KindFortyTwoOpensItsTopRowFromTheMiddle) {
    FormationFixture<Type42> f;
    f.Members({6, 6, 11, 5});
    f.formationObject->SetActive(true);
    const float s = F();
    // Same formula as the top row in Kind42Figure, so the index j runs from left to right and j =
    // 2 is the middle at x = 0.
    auto cell = [&](int j) { return Vector3((0.7f * j - 1.4f) * s, 2.8f * s, 0); };
    Transform& top = f.group(3);
    EXPECT_TRUE(Near(top.GetChild(0)->position(), Vector3(7, 7, 7))) << "waits parked";
    f.w.StepSeconds(7.25);
    EXPECT_TRUE(Near(top.GetChild(2)->position(), cell(2))) << "the middle is in first";
    // The tighter 0.002 is deliberate in these negative checks: a member that is almost home but
    // still moving must not count as arrived, as it might with the default 0.02.
    EXPECT_FALSE(Near(top.GetChild(1)->position(), cell(1), 0.002f));
    EXPECT_FALSE(Near(top.GetChild(0)->position(), cell(0), 0.002f));
    // At 7.4 s the neighbours of the middle, 1 and 3, are in, while an outer member is still on
    // its way. The last step brings the outer pair home.
    f.w.StepSeconds(0.15);
    EXPECT_TRUE(Near(top.GetChild(1)->position(), cell(1)));
    EXPECT_TRUE(Near(top.GetChild(3)->position(), cell(3)));
    EXPECT_FALSE(Near(top.GetChild(4)->position(), cell(4), 0.002f));
    f.w.StepSeconds(0.15);
    for (int j = 0; j < 5; ++j) EXPECT_TRUE(Near(top.GetChild(j)->position(), cell(j))) << "complete at 7.5 s: " << j;
    // Member 10 of group 2 is in its cell of the cross by 5.2 s.
    EXPECT_TRUE(Near(f.group(2).GetChild(10)->position(), Vector3(0.7f, -0.7f, 0)));
}

TEST(FormationKindsLate, KindFortyFourArcsEachColumnInAndTheLastArrivesAt346) {
    FormationFixture<Type44> f;
    f.Members({28});
    f.formationObject->SetActive(true);
    // Arrival is measured from this reading of the clock instead of by adding up steps, which lets
    // the loops at the end stop close to 3.40 s and 3.48 s, on both sides of 3.46 s.
    const double t0 = Time::time();
    const float s = F();
    Transform& first = *f.group(0).GetChild(0);
    Transform& last = *f.group(0).GetChild(27);
    f.w.Step();
    EXPECT_TRUE(Near(last.position(), Vector3(-4, 0, 0))) << "waits at the left edge";
    f.w.StepSeconds(0.1);
    // Parked on the path's first point, the curve first makes a small loop about it.
    EXPECT_TRUE(Near(first.position(), Vector3(-3.2f * s, 2.4f * s, 0), 0.25f))
        << "it starts on the left edge, not at " << first.position().x << ", " << first.position().y;
    // The arc of member 0 bulges up through (−0.4, 3.2).
    float closest = 1e9f;
    // The top of the arc may fall between two frames, so the closest approach over the whole
    // flight is taken. When the loop ends, the member must already be in its cell.
    for (int i = 0; i < 130; ++i) {
        f.w.Step();
        const Vector3 d = first.position() - Vector3(-0.4f * s, 3.2f * s, 0);
        closest = std::min(closest, std::sqrt(d.x * d.x + d.y * d.y));
    }
    EXPECT_LT(closest, 0.05f);
    EXPECT_TRUE(Near(first.position(), Vector3(2.4f * s, -0.8f * s, 0)));
    while (Time::time() - t0 < 3.40) f.w.Step();
    EXPECT_FALSE(Near(last.position(), Vector3(-2.4f * s, 2.4f * s, 0), 0.01f)) << "not yet at 3.40 s";
    while (Time::time() - t0 < 3.48) f.w.Step();
    EXPECT_TRUE(Near(last.position(), Vector3(-2.4f * s, 2.4f * s, 0)));
}

TEST(FormationKindsLate, KindFortyEightFillsItsHeartBySixSeconds) {
    FormationFixture<Type48> f;
    f.Members({28});
    f.spawner()->TIME = 3.0f;  // not read: kind 48 flies on its own times
    f.formationObject->SetActive(true);
    const float s = F();
    Transform& ten = *f.group(0).GetChild(10);
    f.w.StepSeconds(2.05);
    EXPECT_TRUE(Near(ten.position(), Vector3(7, 7, 7)));
    f.w.StepSeconds(0.1);
    // Member 10 has left its parking place and is on its way, so the wide tolerance allows for the
    // distance covered since it set off. The depth of 90 is scaled like x and y.
    EXPECT_TRUE(Near(ten.position(), Vector3(3.435503f * s, -1.532985f * s, 90 * s), 0.3f * s));
    f.w.StepSeconds(3.5);
    EXPECT_TRUE(Near(ten.position(), Vector3(-1.05f * s, 3.5f * s, 0)));
    EXPECT_TRUE(Near(f.group(0).GetChild(6)->position(), Vector3(1.75f * s, 2.8f * s, 0)));
    // At 5.65 s member 22 must still be out; 0.4 s later the whole heart is compared with its
    // figure.
    EXPECT_FALSE(Near(f.group(0).GetChild(22)->position(), Vector3(-0.35f * s, 0, 0))) << "the point last";
    f.w.StepSeconds(0.4);
    EXPECT_TRUE(Near(f.group(0).GetChild(4)->position(), Vector3(1.75f * s, 1.4f * s, 0)));
    std::vector<Vector3> at;
    for (int i = 0; i < 28; ++i) at.push_back(f.group(0).GetChild(i)->position());
    EXPECT_TRUE(FormsFigure(at, FigureOf(48)));
}

TEST(FormationKindsLate, KindFiftyEndsWithFullRowsOfSeven) {
    FormationFixture<Type50> f;
    f.Members({32});
    f.formationObject->SetActive(true);
    const float s = F();
    f.w.StepSeconds(4.0);
    // No column of the final figure lies at x = -1.6, so this is a point on the way and not the
    // member's cell.
    EXPECT_TRUE(Near(f.group(0).GetChild(0)->position(), Vector3(-1.6f * s, 0, 0), 0.1f));
    f.w.StepSeconds(6.1);
    std::map<int, int> perRow;
    // Rows are keyed by ten times the unscaled height, so y = 2.1 becomes 21 and -1.4 becomes -14.
    // Rounding matters because a cast alone would turn 20.999 into 20 and split the row.
    for (int i = 0; i < 32; ++i) ++perRow[static_cast<int>(std::lround(f.group(0).GetChild(i)->position().y / s * 10))];
    // Reading a row that holds nobody creates an entry of 0, so a missing row fails as a wrong
    // count.
    EXPECT_EQ(perRow[21], 7);
    EXPECT_EQ(perRow[0], 7);
    EXPECT_EQ(perRow[28], 5);
    EXPECT_EQ(perRow[-14], 3);
    EXPECT_TRUE(Near(f.group(0).GetChild(31)->position(), Vector3(0, -1.4f * s, 0)));
}

namespace {

// Flies kind K twice on one formation object, the members put back between, and returns the
// two figures.
template <class Kind>
std::pair<std::vector<Vector3>, std::vector<Vector3>> TwoFlights(const std::vector<int>& rows, double seconds) {
    FormationFixture<Kind> f;
    f.Members(rows);
    std::pair<std::vector<Vector3>, std::vector<Vector3>> out;
    for (auto* figure : {&out.first, &out.second}) {
        // Set anew before each activation, so both flights begin with the same timing values even
        // if the first one changed them.
        f.kind->SetTime(0.7f, 0, 5);  // no option: the groups stay put
        f.formationObject->SetActive(true);
        f.w.StepSeconds(seconds);
        for (int g = 0; g < 5; ++g)
            for (int i = 0; i < f.count(g); ++i) figure->push_back(f.group(g).GetChild(i)->position());
        f.formationObject->SetActive(false);
        // As with a new wave's members: no tween of the last wave on them.
        for (int g = 0; g < 5; ++g)
            for (int i = 0; i < f.count(g); ++i) {
                Tweens::KillTarget(*f.group(g).GetChild(i));
                // The second flight starts from (1, 1, 0) instead of the zero offset that new
                // members have. A figure that depended on where the members wait, or a member that
                // was never flown, would differ between the two.
                f.group(g).GetChild(i)->SetLocalPosition(Vector3(1, 1, 0));
            }
    }
    return out;
}

}  // namespace

TEST(FormationKindsLate, ASecondActivationFliesTheSameFigure) {
    auto check = [](const char* name, const auto& flights) {
        ASSERT_EQ(flights.first.size(), flights.second.size()) << name;
        // Without this, two empty results would agree and the loop would check nothing.
        ASSERT_FALSE(flights.first.empty()) << name;
        for (size_t i = 0; i < flights.first.size(); ++i)
            EXPECT_TRUE(Near(flights.first[i], flights.second[i])) << name << " member " << i;
    };
    check("42", TwoFlights<Type42>({6, 6, 11, 5}, 8.0));
    check("43", TwoFlights<Type43>({30}, 5.0));
    check("44", TwoFlights<Type44>({28}, 4.0));
    check("45", TwoFlights<Type45>({32}, 7.5));
    check("46", TwoFlights<Type46>({30}, 7.5));
    check("47", TwoFlights<Type47>({32}, 10.3));
    check("48", TwoFlights<Type48>({28}, 6.3));
    // The rings keep turning, so kind 49 has no settled moment; it is compared at the same age,
    // 1.9 s. The other times lie beyond the kind's entry in SettledBy.
    check("49", TwoFlights<Type49>({24}, 1.9));
    check("50", TwoFlights<Type50>({32}, 10.3));
}

namespace {

template <class Kind>
void ShortAndLong(int kindNumber, std::vector<int> rows, bool extrasParked, const Vector3& parkedAt) {
    SCOPED_TRACE("kind " + std::to_string(kindNumber));
    {
        // One member short in group 0: warned once, the others fly.
        FormationFixture<Kind> f;
        std::vector<int> fewer = rows;
        // For kind 42 this makes the rows 5, 6, 11, 5, and the warning has to read "group 0 holds
        // 5 members".
        fewer[0] -= 1;
        f.Members(fewer);
        f.w.ClearLog();
        f.formationObject->SetActive(true);
        // Eleven seconds go past the latest arrival, 10 s, so a warning repeated during the flight
        // would be counted too.
        f.w.StepSeconds(11.0);
        EXPECT_EQ(f.w.LogCount("Formation kind " + std::to_string(kindNumber)), 1);
        EXPECT_TRUE(f.w.LogContains("group 0 holds " + std::to_string(fewer[0]) + " members"));
    }
    // Two members over: they are not flown.
    FormationFixture<Kind> f;
    std::vector<int> more = rows;
    more[0] += 2;
    f.Members(more);
    // The last of the two surplus members, for kind 42 index 7 of a group that needs 0 to 5.
    Transform& extra = *f.group(0).GetChild(more[0] - 1);
    // The point (9, 9, 0) is neither a cell nor a parking place, so any write to this member's
    // position shows.
    extra.SetPosition(Vector3(9, 9, 0));
    f.w.ClearLog();
    f.formationObject->SetActive(true);
    f.w.StepSeconds(11.0);
    EXPECT_EQ(f.w.LogCount("Formation kind"), 0);
    // Kinds 42 and 44 park surplus members together with the rest of the group and then leave them
    // there. For the others the member must not have been touched at all.
    EXPECT_TRUE(Near(extra.position(), extrasParked ? parkedAt : Vector3(9, 9, 0)));
}

}  // namespace

TEST(FormationKindsLate, MembersAGroupLacksAreSkippedAndExtrasLeftAlone) {
    ShortAndLong<Type42>(42, {6, 6, 11, 5}, true, Vector3(7, 7, 7));
    ShortAndLong<Type43>(43, {30}, false, {});
    ShortAndLong<Type44>(44, {28}, true, Vector3(-4, 0, 0));
    ShortAndLong<Type45>(45, {32}, false, {});
    ShortAndLong<Type46>(46, {30}, false, {});
    ShortAndLong<Type47>(47, {32}, false, {});
    ShortAndLong<Type48>(48, {28}, false, {});
    ShortAndLong<Type49>(49, {24}, false, {});
    ShortAndLong<Type50>(50, {32}, false, {});
}

TEST(FormationKindsLate, WithoutASpawnerNothingMoves) {
    FormationFixture<Type45> f(false);
    f.Members({32});
    // A flying kind sets its own delay, so finding 1.5 again at the end shows that the activation
    // stopped before that point.
    f.kind->delay1 = 1.5f;
    f.formationObject->SetActive(true);
    f.w.StepSeconds(1.0);
    // A local position of zero means the member still sits on its group, wherever that group
    // stands.
    EXPECT_TRUE(Near(f.group(0).GetChild(0)->localPosition(), Vector3()));
    EXPECT_FLOAT_EQ(f.kind->delay1, 1.5f);
}
