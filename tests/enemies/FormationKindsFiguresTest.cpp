/*
 * Steps simulated formation flights to chosen moments and compares the members' world positions
 * with expected cells scaled by the screen factor. A typical test builds a fixture for one kind,
 * fills its groups, activates it with an option and a delay, steps time and then reads positions
 * or the hand-over flag. Arrival times are pinned by two checks, one just before and one just
 * after. The screen factor is static state shared by the tests, so it is read after the scene
 * exists, and a test that changes it restores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FormationFixture.h"
#include "common/FormationFlight.h"
#include "enemies/FormationKind.h"
#include "enemies/Type2_1.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using testing_support::FormationFixture;
using testing_support::FormationFlight;

namespace {

// Compares axis by axis with a strict bound, so the tolerance is a box and not a distance. A NaN
// coordinate makes every comparison false and never counts as near.
bool Near(const Vector3& a, const Vector3& b, float eps = 2e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

std::string Str(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// A screen factor other than 1 for one test, so that a table scaled twice would show.
struct ScreenFactor {
    // The member initializer runs before the constructor body, so this holds the old factor even
    // though the body overwrites it at once. The destructor puts it back for the next test.
    float before = Done_GameController::heSoTiLeManHinh;
    explicit ScreenFactor(float f) { Done_GameController::heSoTiLeManHinh = f; }
    ~ScreenFactor() { Done_GameController::heSoTiLeManHinh = before; }
};

// Positions come out in group order and then child order, so equal indices in two results mean the
// same member as long as the hierarchy is unchanged between them.
std::vector<Vector3> AllPositions(Done_GameController& c) {
    std::vector<Vector3> out;
    for (const auto& g : c.groupenemy)
        for (int i = 0; i < g->transform().childCount(); ++i) out.push_back(g->transform().GetChild(i)->position());
    return out;
}

// Ends the members' tweens and puts them back on their groups, as the next wave's members stand.
void FreshMembers(Done_GameController& c) {
    for (const auto& g : c.groupenemy)
        for (int i = 0; i < g->transform().childCount(); ++i) {
            Transform& m = *g->transform().GetChild(i);
            // The tween has to end before the position is reset, as a live one would write its own
            // value over it on the next step.
            Tweens::KillTarget(m);
            m.SetLocalPosition(Vector3());
        }
}

// Flies the kind twice on the same object, with fresh members each time, and compares the
// figures `at` seconds after each activation.
template <class Kind>
void SameFigureTwice(const std::vector<int>& rows, double at, int number) {
    // A kind that scaled its table in place on activation would fail here: with the factor 0.8 a
    // cell at x = 2.0 lies at 1.6 in the first flight and at 1.28 in the second, a gap of 0.32
    // against a tolerance of 0.02. The fixture is declared before the factor, so the factor is
    // restored while the fixture still exists.
    FormationFixture<Kind> f;
    ScreenFactor factor(0.8f);  // after the scene, which sets its own
    f.Members(rows);
    f.Activate(5, 1.0f, 0.0f);
    f.w.StepSeconds(at);
    const auto first = AllPositions(*f.c);
    f.formationObject->SetActive(false);
    FreshMembers(*f.c);
    f.Activate(5, 1.0f, 0.0f);
    f.w.StepSeconds(at);
    const auto second = AllPositions(*f.c);
    // Guards the indexing of second below. In a helper a fatal assertion leaves only the helper,
    // so the calls for the other kinds still run.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(Near(first[i], second[i], 0.02f))
            << "kind " << number << " member " << i << ": " << Str(first[i]) << " then " << Str(second[i]);
}

}  // namespace

// The two flights are compared with each other at the same age, not with a table, so the chosen
// second need not be one at which the members have settled.
TEST(FormationKindFigures, ASecondActivationFliesTheSameFigure) {
    SameFigureTwice<Type4>({10}, 4.0, 4);
    SameFigureTwice<Type5>({16}, 4.0, 5);
    SameFigureTwice<Type6>({10, 10}, 4.0, 6);
    SameFigureTwice<Type7>({10}, 4.0, 7);
    SameFigureTwice<Type12>({10, 10}, 4.0, 12);
    SameFigureTwice<Type13>({8, 8, 8}, 9.0, 13);
    SameFigureTwice<Type14>({20, 20}, 4.5, 14);
    SameFigureTwice<Type15>({20, 20}, 5.0, 15);
    SameFigureTwice<Type16>({10, 10, 5, 5}, 12.0, 16);
    SameFigureTwice<Type17>({12, 12, 12}, 3.0, 17);
    SameFigureTwice<Type18>({36}, 14.5, 18);
    SameFigureTwice<Type19>({5, 5, 5, 5, 10}, 10.8, 19);
    SameFigureTwice<Type40>({12, 12, 12}, 3.0, 40);
}

TEST(FormationKindFigures, KindTenBuildsItsArrowheadWhereverTheMembersWait) {
    FormationFixture<Type10> f;
    f.Members({8, 25});
    const float t = Done_GameController::heSoTiLeManHinh;
    bool seen[2] = {false, false};
    // Each activation picks a parking space, so the loop repeats until both have been seen. If the
    // two are equally likely, 12 runs miss one of them about once in 2048 times.
    for (int run = 0; run < 12 && !(seen[0] && seen[1]); ++run) {
        FreshMembers(*f.c);
        f.Activate(5, 1.0f, 0.0f);
        const int a = f.kind->a;
        seen[a] = true;
        // The groups wait above the screen: parking relative to them shifts only the start.
        const Vector3 group = f.group(0).position();
        // If the group stood at the origin, the two parking spaces would coincide and the check
        // below could not tell them apart.
        ASSERT_GT(group.y, 1.0f);
        const Vector3 start = f.group(0).GetChild(0)->position();
        // With a = 1 member 0 starts at (-3.5, 0) scaled, in world space. With a = 0 the same
        // offset counts from the group, so the group's position is added.
        const Vector3 expectedStart = Vector3(-3.5f * t, 0, 0) + (a == 1 ? Vector3() : group);
        EXPECT_TRUE(Near(start, expectedStart)) << "a " << a << " " << Str(start);
        f.w.StepSeconds(2.1);
        EXPECT_TRUE(Near(f.group(0).GetChild(6)->position(), Vector3(-1.4f, 1.4f, 0) * t)) << a;
        EXPECT_TRUE(Near(f.group(0).GetChild(7)->position(), Vector3(-1.4f, 2.1f, 0) * t)) << a;
        // The bound of -2.0 lies between a column at -2.1 and the one at -1.4 where members 6 and
        // 7 stand, so a single member in the outer column fails.
        for (int m = 0; m < 8; ++m) EXPECT_GT(f.group(0).GetChild(m)->position().x, -2.0f * t) << "none at x = -2.1";
        // Seven members form the column at x = 2.1, rising by 0.7: member 18 stands at y = -0.7,
        // member 19 at 0 and member 24 at 3.5.
        for (int m = 18; m < 25; ++m)
            EXPECT_TRUE(Near(f.group(1).GetChild(m)->position(), Vector3(2.1f, 0.7f * static_cast<float>(m - 19), 0) * t))
                << a << " member " << m << " " << Str(f.group(1).GetChild(m)->position());
        f.formationObject->SetActive(false);
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both parking spaces drawn";
}

TEST(FormationKindFigures, KindThirteenSettlesItsLastMemberAtEightPointSixFive) {
    FormationFixture<Type13> f;
    f.Members({12, 12, 12});
    f.Activate(5, 1.0f, 0.0f);
    const float t = Done_GameController::heSoTiLeManHinh;
    Transform& last = *f.group(2).GetChild(11);
    const Vector3 cell(2.5f * t, (4.0f - 5.0f) * t, 0.0f);
    f.w.StepSeconds(8.5);
    // The checks at 8.5 s and 8.75 s enclose the arrival. The negative one uses the wider
    // tolerance, which makes it stricter: the member must still be at least 0.02 away on some
    // axis.
    EXPECT_FALSE(Near(last.position(), cell, 0.02f)) << Str(last.position());
    f.w.StepSeconds(0.25);
    EXPECT_TRUE(Near(last.position(), cell, 0.01f)) << Str(last.position());
    EXPECT_TRUE(Near(f.group(0).GetChild(0)->position(), Vector3(-2.5f * t, 4.0f * t, 0), 0.01f));
}

TEST(FormationKindFigures, KindNineteenSettlesGroupsTwoAndThreeLast) {
    FormationFixture<Type19> f;
    f.Members({5, 5, 5, 5, 10});
    f.Activate(5, 1.0f, 0.0f);
    const float t = Done_GameController::heSoTiLeManHinh;
    auto at = [&](int g, int n) { return f.group(g).GetChild(n)->position(); };
    f.w.StepSeconds(8.7);
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(Near(at(4, n), Vector3(0.8f, 0.8f + 0.8f * n, 0) * t)) << "group 4 member " << n;
        EXPECT_TRUE(Near(at(4, n + 5), Vector3(-0.8f, 0.8f + 0.8f * n, 0) * t)) << "group 4 member " << n + 5;
    }
    // Group 4 is complete at 8.7 s while group 2 is still out. Its member 0 arrives between 9.9 s
    // and 10.1 s at the top, y = 4.0, and member 4 is at the bottom, y = 0.8, by 10.65 s.
    EXPECT_FALSE(Near(at(2, 0), Vector3(-1.6f, 4.0f, 0) * t, 0.02f)) << "group 2 not yet";
    f.w.StepSeconds(1.2);  // 9.9 s
    EXPECT_FALSE(Near(at(2, 0), Vector3(-1.6f, 4.0f, 0) * t, 0.02f));
    f.w.StepSeconds(0.2);  // 10.1 s
    EXPECT_TRUE(Near(at(2, 0), Vector3(-1.6f, 4.0f, 0) * t));
    EXPECT_TRUE(Near(at(3, 0), Vector3(1.6f, 4.0f, 0) * t));
    f.w.StepSeconds(0.55);  // 10.65 s
    EXPECT_TRUE(Near(at(2, 4), Vector3(-1.6f, 0.8f, 0) * t));
    EXPECT_TRUE(Near(at(3, 4), Vector3(1.6f, 0.8f, 0) * t));
}

TEST(FormationKindFigures, KindEighteenLeavesEachMemberInItsCell) {
    FormationFixture<Type18> f;
    f.Members({40});
    f.Activate(5, 1.0f, 0.0f);
    f.w.StepSeconds(16.0);
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(Near(f.group(0).GetChild(i)->position(), f.kind->Cell(i))) << i;
    const float t = Done_GameController::heSoTiLeManHinh;
    // The loop above measures the flight against the kind's own Cell, so these two fixed values
    // pin Cell itself. They fit six cells to a column, 0.8 apart: member 36 falls in column 36 / 6
    // = 6, at x = -2.0 + 6 x 0.8 = 2.8.
    EXPECT_TRUE(Near(f.kind->Cell(5), Vector3(-2.0f, 2.8f, 0) * t));
    EXPECT_TRUE(Near(f.kind->Cell(36), Vector3(2.8f, -1.2f, 0) * t)) << "a seventh column";
}

TEST(FormationKindFigures, KindTwoCompletesItsRightBlockAtSevenPointTwo) {
    FormationFixture<Type2> f;
    f.Members({21, 15});
    f.Activate(5, 1.0f, 8.0f);
    const float t = Done_GameController::heSoTiLeManHinh;
    Transform& last = *f.group(0).GetChild(19);
    f.w.StepSeconds(7.1);
    EXPECT_FALSE(Near(last.position(), Type2::RightCell(19, t), 0.01f));
    f.w.StepSeconds(0.15);
    EXPECT_TRUE(Near(last.position(), Type2::RightCell(19, t)));
    EXPECT_TRUE(Near(Type2::RightCell(19, t), Vector3(2.1f, 0.0f, 0) * t));
    EXPECT_TRUE(Near(Type2::RightCell(20, t), Vector3(2.1f, -0.7f, 0) * t)) << "below the grid";
    for (int m = 0; m < 15; ++m) EXPECT_TRUE(Near(f.group(1).GetChild(m)->position(), Type2::LeftCell(m, t))) << m;
    // Option 5: the grid stands, nothing is handed over.
    f.w.StepSeconds(3.0);
    // It is now 10.25 s, past the delay of 8 s given to Activate, so a hand-over would have shown.
    EXPECT_FALSE(f.kind->isMove);
    EXPECT_TRUE(Near(last.position(), Type2::RightCell(19, t)));
}

TEST(FormationKindFigures, KindTwoPulsesAboutItsGridFromTheFirstActivation) {
    // The authored template: a fresh copy waits 8 s before it takes its swing targets.
    FormationFlight flight;
    FormationFlight::Wave wave;
    wave.kind = 2;
    wave.option = -1;
    wave.electric = 2;
    ASSERT_TRUE(flight.Fly(wave));
    flight.StepSeconds(8.05);
    Transform& centre = *flight.members()[0][2];
    Transform& first = *flight.members()[0][3];  // NewGroup1[0]
    const float t = Done_GameController::heSoTiLeManHinh;
    ASSERT_TRUE(Near(first.position(), Type2::RightCell(3, t)));
    // The target is twice the vector from the member to the centre, used as a world position. With
    // the centre at (1, 1) and the member at (1, 0.3) it would be (0, 1.4).
    const Vector3 target = centre.position() * 2.0f - first.position() * 2.0f;
    // Delay 3 s and 4 x 0.7 s there: it turns at the target 13.8 s after activation.
    float closest = 1e9f;
    // The member is at its turning point only for an instant, so every frame is sampled and the
    // smallest distance kept. The loop ends at 14.2 s, beyond the expected 8 + 3 + 4 x 0.7 = 13.8
    // s.
    while (flight.sinceActivation() < 14.2) {
        flight.StepSeconds(1.0 / 60.0);
        const Vector3 d = first.position() - target;
        closest = std::min(closest, std::sqrt(d.x * d.x + d.y * d.y));
    }
    EXPECT_LT(closest, 0.03f);
    EXPECT_TRUE(Near(centre.position(), Type2::RightCell(2, t))) << "the centre stays";
    EXPECT_FALSE(flight.Swaying()) << "option -1 runs no option of the base";
    EXPECT_GT(flight.w.LogCount("VAO DAY"), 0) << "but the links";
}

TEST(FormationKindFigures, TypeTwoOneSwaysAfterTenSecondsWhateverItIsTold) {
    FormationFixture<Type2_1> f;
    f.Members({20, 15});
    f.Activate(3, 0.7f, 0.0f, 2);
    const float t = Done_GameController::heSoTiLeManHinh;
    f.w.StepSeconds(4.2);
    for (int m = 0; m < 20; ++m) EXPECT_TRUE(Near(f.group(0).GetChild(m)->position(), Type2::RightCell(m, t))) << m;
    for (int m = 0; m < 15; ++m) EXPECT_TRUE(Near(f.group(1).GetChild(m)->position(), Type2::LeftCell(m, t))) << m;
    f.w.StepSeconds(5.7);
    // At 9.9 s nothing has been handed over although Activate was given a delay of 0. The next
    // check, at 10.1 s, completes the bracket round 10 s.
    EXPECT_FALSE(f.kind->isMove);
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.kind->isMove);
    EXPECT_EQ(f.w.LogCount("VAO DAY"), 0) << "no links";
}

TEST(FormationKindFigures, KindsElevenAndThirtyNineNeedThirtyFiveMembersAndAPlainContainer) {
    auto run = [&]<class Kind>(int number) {
        for (int members : {34, 35}) {
            FormationFixture<Kind> f;
            f.Members({members});
            const Vector3 waiting = f.group(0).GetChild(5)->position();
            f.Activate(0, 1.0f, 0.0f);
            // Stopping at 4.9 s keeps the hand-over at 5 s out of the measurement, so a changed
            // position can only come from the kind's own flight.
            f.w.StepSeconds(4.9);
            const bool moved = !Near(f.group(0).GetChild(5)->position(), waiting);
            EXPECT_EQ(moved, members == 35) << number << " with " << members;
            f.w.StepSeconds(0.2);
            EXPECT_TRUE(f.kind->isMove) << number << ": the hand-over at 5 s either way";
        }
        // A fourth child in the wave container: the kind stays idle.
        FormationFixture<Kind> f;
        f.w.Create("Extra", &f.container->transform());
        f.Members({35});
        const Vector3 waiting = f.group(0).GetChild(5)->position();
        // The delay of 0.25 serves as a marker: finding it unchanged afterwards shows that the
        // kind left before setting its own delay. The 6 s run passes the 5 s at which the
        // hand-over would come.
        f.Activate(0, 1.0f, 0.25f);
        f.w.StepSeconds(6.0);
        EXPECT_TRUE(Near(f.group(0).GetChild(5)->position(), waiting)) << number;
        EXPECT_FALSE(f.kind->isMove) << number;
        EXPECT_FLOAT_EQ(f.kind->delay1, 0.25f) << number;
    };
    // The kind appears only as a template argument of the lambda and cannot be deduced from the
    // call, hence the explicit operator() form.
    run.template operator()<Type11>(11);
    run.template operator()<Type39>(39);
    // Kind 13 too idles in such a container, though it hands over even without a spawner.
    FormationFixture<Type13> f;
    f.w.Create("Extra", &f.container->transform());
    f.Members({8, 8, 8});
    f.Activate(0, 1.0f, 0.25f);
    f.w.StepSeconds(16.0);
    EXPECT_FALSE(f.kind->isMove);
    EXPECT_FLOAT_EQ(f.kind->delay1, 0.25f);
}

TEST(FormationKindFigures, KindThirtyNineGlidesIntoItsSixRows) {
    FormationFixture<Type39> f;
    f.Members({35});
    f.spawner()->TIME = 1.0f;
    f.Activate(5, 1.0f, 0.0f);
    const float t = Done_GameController::heSoTiLeManHinh;
    EXPECT_FLOAT_EQ(f.kind->timespace, 5.0f);
    f.w.StepSeconds(5.7);
    // Type39::Cell returns unscaled cells and needs the factor here, whereas the Cell of Type18
    // already contains it.
    for (int j = 0; j < 35; ++j) EXPECT_TRUE(Near(f.group(0).GetChild(j)->position(), Type39::Cell(j) * t)) << j;
    EXPECT_TRUE(Near(Type39::Cell(28), Vector3(1.4f, -0.3f, 0)));
    EXPECT_TRUE(Near(Type39::Cell(18), Vector3(-0.7f, 1.8f, 0))) << "no cell at x = 0 in that row";
}

TEST(FormationKindFigures, KindNineCarriesTheFactorTwiceInX) {
    for (int run = 0; run < 3; ++run) {
        FormationFixture<Type9> f;
        ScreenFactor factor(0.8f);
        f.Members({30});
        f.Activate(5, 1.0f, 0.0f);
        f.w.StepSeconds(2.1);
        for (int i = 0; i < 30; ++i) {
            const Vector3 p = f.group(0).GetChild(i)->position();
            // The bound 1.6 is 2.5 x 0.8 x 0.8. With the factor applied once, the same 2.5 would
            // reach 2.0 and fail.
            EXPECT_LE(std::fabs(p.x), 1.6f + 1e-3f) << Str(p);
            EXPECT_GE(p.y, -0.8f - 1e-3f) << Str(p);
            EXPECT_LE(p.y, 2.4f + 1e-3f) << Str(p);
            // Dividing by 0.8 gives the row number, from -1 to 3. Adding 10 keeps the argument
            // positive, since fmod takes the sign of its dividend: y = -0.8 becomes 9, with
            // remainder 0.
            EXPECT_NEAR(std::fmod(p.y / 0.8f + 10.0f, 1.0f), 0.0f, 1e-3f) << "whole rows " << Str(p);
        }
    }
}

TEST(FormationKindFigures, MembersPastAKindsTableStayWhereTheSpawnerPutThem) {
    // rows, then the first member past the kind's table (group, member).
    auto run = [&]<class Kind>(int number, const std::vector<int>& rows, int group, int member) {
        FormationFixture<Kind> f;
        f.Members(rows);
        Transform& past = *f.group(group).GetChild(member);
        const Vector3 waiting = past.position();
        f.Activate(5, 1.0f, 0.0f);
        f.w.StepSeconds(3.0);
        EXPECT_TRUE(Near(past.position(), waiting)) << "kind " << number;
    };
    // Each call names the first index beyond the table: with 22 members and 20 cells that is
    // member 20.
    run.template operator()<Type5>(5, {22}, 0, 20);
    run.template operator()<Type7>(7, {12}, 0, 10);
    run.template operator()<Type19>(19, {6, 5, 5, 5, 10}, 0, 5);
    run.template operator()<Type16>(16, {22, 22, 5, 5}, 0, 20);

    // Members a kind addresses that the group lacks are skipped with one warning.
    FormationFixture<Type41> f;
    f.Members({10, 16});
    f.w.ClearLog();
    f.Activate(5, 1.0f, 0.0f);
    // The log was cleared after the members were set up and no time has been stepped yet, so the
    // one warning belongs to the activation itself.
    EXPECT_EQ(f.w.LogCount("Formation kind 41"), 1);
    f.w.StepSeconds(8.0);
    const float t = Done_GameController::heSoTiLeManHinh;
    EXPECT_TRUE(Near(f.group(1).GetChild(15)->position(), Type41::viri2[15] * t));
}
