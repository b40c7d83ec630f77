/*
 * Fills up to five enemy groups, activates a formation with an option, run time and start delay,
 * and checks how members are regrouped and moved as time passes. Members must be placed before
 * activation, because the option redistributes those it finds once its delay has ended. Groups
 * hang under one shared parent: the sway moves that parent, while circles and dives move groups or
 * members. Deactivation has to undo all of this, as the same objects are used again by the next
 * activation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FormationFixture.h"
#include "platform/core/Transform.h"

using namespace platform;
using testing_support::FormationFixture;

namespace {

// Unlike a flat comparison, depth counts too, so a member pushed along z is also caught.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

}  // namespace

// Options 5 and -1 lie outside the handled range. The delay of 1 s puts the links at 3 s, so none
// is logged at 2.5 s, and five groups of two give 10 by 6.5 s.
TEST(FormationBase, NoOptionMovesNothingAndStartsOnlyTheLightning) {
    for (int option : {5, -1}) {
        for (int electric : {0, 1}) {
            FormationFixture<> f;
            f.Members({2, 2, 2, 2, 2});
            std::vector<Vector3> before;
            for (int g = 0; g < 5; ++g) before.push_back(f.group(g).GetChild(0)->position());
            // Cleared so that only lines written after activation are counted.
            f.w.ClearLog();
            f.Activate(option, 1.0f, 1.0f, electric);
            f.w.StepSeconds(2.5);
            EXPECT_EQ(f.w.LogCount("VAO DAY"), 0) << "the links wait delay1 + 2 s";
            f.w.StepSeconds(4.0);
            for (int g = 0; g < 5; ++g) {
                EXPECT_EQ(f.count(g), 2) << option;
                EXPECT_TRUE(Near(f.group(g).GetChild(0)->position(), before[g])) << option << " group " << g;
            }
            EXPECT_FALSE(f.kind->isMove);
            EXPECT_EQ(f.w.LogCount("VAO DAY"), electric ? 10 : 0) << "each member linked once";
        }
    }
}

// A run time of 0 means "use the option's default", and the value chosen is written back to
// timerun.
TEST(FormationBase, AZeroRunTimeTakesEachOptionsOwn) {
    struct Case {
        int option;
        float run;
    };
    for (const Case k : {Case{0, 0.7f}, Case{1, 3.0f}, Case{2, 2.5f}, Case{3, 4.0f}, Case{4, 2.5f}}) {
        FormationFixture<> f;
        f.Members({4, 4, 4, 4, 4});
        f.Activate(k.option, 0.0f, 0.0f);
        f.w.StepSeconds(3.0);
        EXPECT_FLOAT_EQ(f.kind->timerun, k.run) << "option " << k.option;
    }
}

TEST(FormationBase, GroupsSplitByTheMemberCount) {
    struct Case {
        int option;
        std::vector<int> rows;
        std::vector<int> after;
    };
    // Options 1 and 4 fill five groups and leave the remainder in the last: 7 / 5 gives 1 each and
    // 2 over, so 3 in group 4; with 3 members the share is 0 and all go there. Option 2 uses two
    // groups: 3 in the first and the rest, 7 of 10 or 0 of 3, in the second.
    const Case cases[] = {
        {1, {7}, {1, 1, 1, 1, 3}},
        {1, {1, 1, 1}, {0, 0, 0, 0, 3}},
        {4, {2, 1}, {0, 0, 0, 0, 3}},
        {2, {5, 5}, {3, 7, 0, 0, 0}},
        {2, {1, 1, 1}, {3, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        FormationFixture<> f;
        f.Members(k.rows);
        f.Activate(k.option, 2.0f, 0.5f);
        // Just past the 0.5 s delay, when the split has been made.
        f.w.StepSeconds(0.6);
        for (int g = 0; g < 5; ++g) EXPECT_EQ(f.count(g), k.after[g]) << "option " << k.option << " group " << g;
    }
}

TEST(FormationBase, OptionOneCirclesItsGroupsAndLeavesALoneMemberAtItsCentre) {
    FormationFixture<> f;
    // Seven members split into 1, 1, 1, 1 and 3, which gives both a lone member and a trio to
    // check.
    f.Members({7});
    f.Activate(1, 3.0f, 0.0f);
    f.w.StepSeconds(1.0);
    // Group 0 stands at its circle point, (2 cos 2, 2 sin 2).
    EXPECT_TRUE(Near(f.group(0).position(), Vector3(2.0f * std::cos(2.0f), 2.0f * std::sin(2.0f), 0.0f), 0.05f));
    f.w.StepSeconds(3.0);
    EXPECT_TRUE(Near(f.group(0).GetChild(0)->localPosition(), Vector3())) << "a group of one never circles";
    // Group 4's three members: two circle, the last keeps to the centre.
    Transform& last = f.group(4);
    ASSERT_EQ(last.childCount(), 3);
    EXPECT_GT(last.GetChild(0)->localPosition().magnitude(), 0.3f);
    EXPECT_TRUE(Near(last.GetChild(2)->localPosition(), Vector3()));
}

TEST(FormationBase, TheSwayDriftsLeftFirst) {
    FormationFixture<> f;
    f.Members({3});
    const float amplitude = 0.4f * Done_GameController::heSoTiLeManHinh;
    f.Activate(0, 1.0f, 0.5f);
    f.w.StepSeconds(0.45);
    EXPECT_FALSE(f.kind->isMove);
    // The sway starts at 0.5 s, and with a run time of 1 it reaches its left end a quarter turn,
    // 1.5708 s, later. The sample falls about 0.05 s past that, where a sine has hardly left its
    // peak, so 0.03 is enough tolerance.
    f.w.StepSeconds(0.1 + 1.5708);
    EXPECT_TRUE(f.kind->isMove);
    EXPECT_NEAR(f.c->Parent_of_group_enemy->transform().position().x, -amplitude, 0.03f);
}

TEST(FormationBase, DeactivatingMidDiveLeavesTheGroupsHomeAndTheNextActivationSways) {
    FormationFixture<> f;
    f.Members({8});
    f.Activate(2, 2.0f, 0.0f);
    f.w.StepSeconds(2.5);  // the groups are diving at the ship
    // Guards the setup: without members in the second group the split would not have happened, and
    // the checks below would prove little.
    ASSERT_GT(f.count(1), 0);
    // Switched off in mid-dive on purpose. The second that follows would reveal any movement still
    // running, since it would carry the groups away from home again.
    f.formationObject->SetActive(false);
    f.w.StepSeconds(1.0);
    for (int g = 0; g < 5; ++g)
        EXPECT_TRUE(Near(f.group(g).position(), Done_GameController::positionOfGroupEachEnemy[g])) << g;
    EXPECT_EQ(f.kind->newOption, 0);
    EXPECT_TRUE(Near(f.c->Parent_of_group_enemy->transform().position(), Vector3()));

    // Only the object is switched on, with no new option given, so it runs on what deactivation
    // left: option 0, but the earlier run time of 2 instead of that option's default 0.7.
    f.formationObject->SetActive(true);
    f.w.StepSeconds(0.1);
    EXPECT_TRUE(f.kind->isMove) << "option 0 with the old run time";
    EXPECT_FLOAT_EQ(f.kind->timerun, 2.0f);
    for (int k = 0; k < 2; ++k) EXPECT_FALSE(f.kind->isOption4[k]);
}

TEST(FormationBase, ArrowDivesTakeThreeMembersAndStopBelowThree) {
    FormationFixture<> f;
    f.Members({3});
    f.Activate(3, 2.0f, 0.0f);
    f.w.StepSeconds(0.53);
    // The arrow: 0.7 apart above the ship, the middle one lower.
    std::vector<float> ys;
    // Sorted so the check does not depend on which member takes the arrow's tip.
    for (int i = 0; i < 3; ++i) ys.push_back(f.group(0).GetChild(i)->position().y);
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], 2.0f, 0.1f);
    EXPECT_NEAR(ys[2], 3.0f, 0.1f);
    // Leaves two members, one short of an arrow. The 4 s that follow let the dive under way finish
    // before the flag is read.
    f.w->Destroy(f.group(0).GetChild(0)->gameObject());
    f.w.StepSeconds(4.0);
    EXPECT_FALSE(f.kind->isArrow) << "two members left: the option has stopped";
}

TEST(FormationBase, RunWithNoRunTimeSwaysAtTheDefaultInsteadOfLosingTheGroup) {
    FormationFixture<> f;
    f.Members({3});
    f.Activate(5, 0.0f, 0.0f);
    // Called directly, since option 5 starts no movement and the run time is still 0 here. Run has
    // to supply 0.7 itself: dividing by a zero run time would give a parent position that is not
    // finite and take every group with it.
    f.kind->Run(nullptr);
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(f.kind->isMove);
    EXPECT_FLOAT_EQ(f.kind->timerun, 0.7f);
    EXPECT_TRUE(std::isfinite(f.c->Parent_of_group_enemy->transform().position().x));
}
