// The formation scripts that templates carry: their figures, their moves and their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FormationFixture.h"
#include "enemies/CutChicken.h"
#include "enemies/Inverter.h"
#include "enemies/LV12_W3.h"
#include "enemies/LV1_W1_G1.h"
#include "enemies/LV9_W10.h"
#include "enemies/LV9_W9.h"
#include "enemies/MoveOneTimeToEndLess.h"
#include "enemies/Move_Indifferent.h"
#include "enemies/Ripple.h"
#include "enemies/Ripple1.h"
#include "enemies/Tornado.h"
#include "enemies/TypeBoss1.h"
#include "enemies/XoayVongHinhVuong.h"
#include "enemies/hexagon.h"
#include "enemies/rhombus.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Transform.h"

using namespace platform;
using testing_support::FormationFixture;

namespace {

// The default tolerance is looser than an exact match because most positions here are sampled
// after stepped moves; slower-settling checks pass 0.03 or 0.05.
bool Near(const Vector3& a, const Vector3& b, float eps = 0.02f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// The scene, a group of `n` plain members and an inactive object carrying script S.
template <class S>
struct Script : FormationFixture<> {
    GameObject& holder = w.Create("Script");
    // The comma expression switches the holder off before the component is added, so the script
    // does not begin until Start() and a test can fill its fields first. It relies on holder being
    // declared above script, since members are initialised in that order.
    S& script = (holder.SetActive(false), holder.template AddComponent<S>());

    GameObject& Group(const std::string& name, int n) {
        GameObject& g = w.Create(name);
        for (int i = 0; i < n; ++i) w.Create(name + "_" + std::to_string(i), &g.transform());
        return g;
    }
    // Dereferences the child directly, so i must be below the number of members given to Group.
    Transform& M(GameObject& g, int i) { return *g.transform().GetChild(i); }
    void Start() { holder.SetActive(true); }
};

}  // namespace

// Member index is i * 6 + j in a 6 by 6 grid: members 0, 7, 6 and 1 are the cells (0, 0), (1, 1),
// (1, 0) and (0, 1), one of each letter.
TEST(FormationScripts, InverterStepsAddUpAndTheCellsSwingOrCircle) {
    {
        Script<Inverter> f;
        GameObject& g = f.Group("g", 36);
        f.script.Group = &g;
        f.script.type = 2;
        f.Start();
        // Cells (i, j): A (0, 0), B (1, 1), C (1, 0), D (0, 1); P = (i − 2.5, j − 2.5, 0).
        auto P = [](int i, int j) { return Vector3(i - 2.5f, j - 2.5f, 0.0f); };
        // Checked before any stepping, so the grid must be laid out by the start itself.
        EXPECT_TRUE(Near(f.M(g, 0).position(), P(0, 0)));
        f.w.StepSeconds(3.1);
        // Cell A begins at (-2.5, -2.5, 0) and its steps add up to (2, 2, 1), which leaves it at
        // (-0.5, -0.5, 1). The check 2 s later shows that type 2 does not return.
        EXPECT_TRUE(Near(f.M(g, 0).position(), P(0, 0) + Vector3(2, 2, 1)));
        EXPECT_TRUE(Near(f.M(g, 7).position(), P(1, 1) + Vector3(-2, 0, -1)));
        EXPECT_TRUE(Near(f.M(g, 6).position(), P(1, 0) + Vector3(-2, 2, 0)));
        EXPECT_TRUE(Near(f.M(g, 1).position(), P(0, 1) + Vector3(2, -2, 0)));
        f.w.StepSeconds(2.0);
        EXPECT_TRUE(Near(f.M(g, 0).position(), P(0, 0) + Vector3(2, 2, 1))) << "and stays";
    }
    {
        Script<Inverter> f;
        GameObject& g = f.Group("g", 36);
        f.script.Group = &g;
        f.script.type = 0;
        f.Start();
        f.w.StepSeconds(2.0);
        // Type 0 is a round trip: A is offset by (1, 1, 1) at 2 s and is back in its cell at 4 s.
        EXPECT_TRUE(Near(f.M(g, 0).position(), Vector3(-1.5f, -1.5f, 1.0f), 0.05f)) << "A swings out";
        f.w.StepSeconds(2.0);
        EXPECT_TRUE(Near(f.M(g, 0).position(), Vector3(-2.5f, -2.5f, 0.0f), 0.05f)) << "and back";
    }
    // A short group: the missing cells are skipped with a warning, the rest still placed.
    Script<Inverter> f;
    GameObject& g = f.Group("short", 20);
    f.script.Group = &g;
    // Cleared just before the start so that the count holds this start's warning alone: one for
    // the whole group, not one per missing cell.
    f.w.ClearLog();
    f.Start();
    EXPECT_EQ(f.w.LogCount("Formation script Inverter"), 1);
    // The last member present, 19 = 3 * 6 + 1, belongs to cell (3, 1), so it stands at (3 - 2.5, 1
    // - 2.5).
    EXPECT_TRUE(Near(f.M(g, 19).position(), Vector3(0.5f, -1.5f, 0.0f)));
}

TEST(FormationScripts, LV9W10FillsTheGridFromOutsideAndTwoGroupsLeaveTheInnerColumns) {
    Script<LV9_W10> f;
    GameObject& a = f.Group("a", 12);
    GameObject& b = f.Group("b", 12);
    f.script.listgroup1 = {&a, &b};
    f.Start();
    f.w.StepSeconds(3.0);
    EXPECT_TRUE(Near(f.M(a, 0).position(), Vector3(-2.4f, 3.2f, 0)));
    // Columns are six high and 0.8 apart in y. Member 11 is the sixth of the right-hand column:
    // 3.2 - 5 * 0.8 = -0.8. Group b then takes the next columns inwards, at x = 1.6 on the right.
    EXPECT_TRUE(Near(f.M(a, 11).position(), Vector3(2.4f, -0.8f, 0)));
    EXPECT_TRUE(Near(f.M(b, 6).position(), Vector3(1.6f, 3.2f, 0)));
}

TEST(FormationScripts, HexagonMakesItsRingsAndNoMoreMembersThanTheyHold) {
    Script<hexagon> f;
    GameObject& parent = f.w.Create("parent");
    GameObject& pre = f.w.Create("pre");
    pre.SetActive(false);
    // The pool is set up before the start because the script makes its members on the first frame.
    ObjectPool::CreatePool(&pre, 4);
    f.script.enemy_pre = &pre;
    f.script.group_enemy = &parent;
    f.script.countEnemy = 30;
    f.script.Radius = 1.0f;
    f.script.Quantity = 6;
    f.Start();
    f.w.StepSeconds(2.0);
    f.w.Step();  // made on the first frame, on their rings 2 s later, before the orbit starts
    // An ASSERT, since the loop below dereferences children 0 to 23. Thirty are asked for, but the
    // rings hold 6 + 6 + 12 = 24.
    ASSERT_EQ(parent.transform().childCount(), 24);
    for (int i = 0; i < 24; ++i) {
        const Vector3 p = parent.transform().GetChild(i)->position();
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        // The outer twelve sit at the square root of 7 from the centre. Member 12 fits: 2.5
        // squared plus 0.866 squared is 6.25 + 0.75 = 7.
        EXPECT_NEAR(r, i < 6 ? 1.0f : i < 12 ? 2.0f : 2.6457512f, 0.03f) << i;
    }
    EXPECT_TRUE(Near(parent.transform().GetChild(12)->position(), Vector3(2.5f, -0.866f, 0), 0.03f));
}

TEST(FormationScripts, TornadoMovesNoMoreMembersThanItHasPoints) {
    Script<Tornado> f;
    GameObject& g = f.Group("g", 6);
    // Parked away from the origin, where the other members start, so that any move the script gave
    // it would show. Other tests here mark their surplus members the same way.
    f.M(g, 5).SetPosition(Vector3(9, 9, 0));
    f.script.Group = &g;
    f.script.Radius = 2.5f;
    f.script.Quantity = 4;
    f.Start();
    f.w.StepSeconds(2.0);
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = f.M(g, i).position();
        // The ring reached by 2 s has radius 1, although Radius is 2.5.
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 1.0f, 0.03f) << "on the small ring: " << i;
    }
    EXPECT_TRUE(Near(f.M(g, 5).position(), Vector3(9, 9, 0)));
}

TEST(FormationScripts, DiamondsAndRipplesUseTenGroupsAtMost) {
    {
    Script<XoayVongHinhVuong> f;
    std::vector<Ref<GameObject>> groups;
    for (int i = 0; i < 11; ++i) groups.push_back(&f.Group("g" + std::to_string(i), 2));
    for (auto& g : groups) g->transform().GetChild(0)->SetPosition(Vector3(1, 1, 0));
    f.script.group1 = groups;
    f.script.delay1 = 0.5f;
    f.Start();
    // Half a second of delay1 plus one second of travel, a quarter of the way round. The later 3 s
    // bring the clock to 4.5 s, which is delay1 plus one full lap.
    f.w.StepSeconds(0.5 + 1.0);
    EXPECT_FALSE(Near(groups[0]->transform().GetChild(0)->position(), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(groups[10]->transform().GetChild(0)->position(), Vector3(1, 1, 0))) << "the eleventh is left";
    f.w.StepSeconds(3.0);
    EXPECT_TRUE(Near(groups[0]->transform().GetChild(0)->position(), Vector3(1, 1, 0), 0.05f)) << "a diamond in 4 s";
    }
    // One world at a time.
    Script<Ripple> r;
    std::vector<Ref<GameObject>> rows;
    for (int i = 0; i < 11; ++i) rows.push_back(&r.Group("r" + std::to_string(i), 3));
    r.script.group = rows;
    r.script.timerun = 1.0f;
    r.Start();
    r.w.StepSeconds(1.0);
    EXPECT_TRUE(Near(rows[0]->transform().GetChild(0)->position(), Vector3(0.8f, -0.2f, 0), 0.03f));
    // Row 10 is the eleventh, past the limit of ten, so its members never leave the origin.
    EXPECT_TRUE(Near(rows[10]->transform().GetChild(0)->position(), Vector3()));
}

TEST(FormationScripts, Ripple1StandsInARowThenSwingsIntoAColumn) {
    Script<Ripple1> f;
    GameObject& g = f.Group("g", 5);
    f.script.parent = &g;
    f.script.y = 2;
    f.script.timerun = 1.0f;
    f.Start();
    f.w.Step();
    // Member 0 swings at once, the others later.
    for (int m = 1; m < 5; ++m) EXPECT_TRUE(Near(f.M(g, m).position(), Vector3((m - 2) * 0.8f, 2, 0), 0.05f)) << m;
    f.w.StepSeconds(1.0);
    // Member 0 stood at (-1.6, 2). The two values swap axes and each gains 0.5: x = 2 + 0.5 and y
    // = -1.6 + 0.5.
    EXPECT_TRUE(Near(f.M(g, 0).position(), Vector3(2.5f, -1.1f, 0), 0.05f)) << "x from its height, y from its x";
}

// No field of the script is set, so this covers starting it bare: a second of frames must leave
// the group where it was.
TEST(FormationScripts, RhombusOnATemplateDoesNothing) {
    Script<rhombus> f;
    GameObject& g = f.Group("g", 3);
    f.Start();
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(Near(f.M(g, 0).position(), Vector3()));
}

TEST(FormationScripts, LV9W9FillsTwentyFromTheZigZagsAndDropsTheMiddleColumns) {
    Script<LV9_W9> f;
    GameObject& a = f.Group("a", 25);
    GameObject& b = f.Group("b", 25);
    GameObject& c3 = f.Group("c", 5);
    GameObject& c4 = f.Group("d", 5);
    // Index 22 lies beyond the twenty slots, so it must still be here at the end.
    f.M(a, 22).SetPosition(Vector3(9, 9, 0));
    f.script.group1 = &a;
    f.script.group2 = &b;
    f.script.group3 = &c3;
    f.script.group4 = &c4;
    f.Start();
    // The two steps straddle the 7 s mark, at 6.9 and 7.05 s. The last step below ends at 11.45 s,
    // when the columns have landed.
    f.w.StepSeconds(6.9);
    EXPECT_FALSE(f.M(c3, 0).gameObject().activeSelf()) << "hidden until 7 s";
    f.w.StepSeconds(0.15);
    EXPECT_TRUE(f.M(c3, 0).gameObject().activeSelf());
    EXPECT_NEAR(f.M(c4, 4).position().x, 0.5f, 1e-3f);
    f.w.StepSeconds(4.4);
    // The middle column is filled in the opposite order to the outer ones: its last member takes
    // the top at y = 3, while member 0 of group a has the top of its own column.
    EXPECT_TRUE(Near(f.M(c3, 4).position(), Vector3(-0.5f, 3, 0)));
    EXPECT_TRUE(Near(f.M(a, 0).position(), Vector3(-2.5f, 3, 0)));
    // Five rows one unit apart run from y = 3 to -1, so member 9 is the fifth of the second
    // column. Group b mirrors it in x.
    EXPECT_TRUE(Near(f.M(a, 9).position(), Vector3(-1.5f, -1, 0)));
    EXPECT_TRUE(Near(f.M(b, 9).position(), Vector3(1.5f, -1, 0)));
    EXPECT_TRUE(Near(f.M(a, 22).position(), Vector3(9, 9, 0))) << "past its twenty slots";
}

TEST(FormationScripts, CutChickenSpiralsEachCornerInwardsFivePercentAPoint) {
    Script<CutChicken> f;
    f.script.Ratio = 0.5f;
    for (int g = 0; g < 4; ++g) {
        const auto spiral = f.script.Spiral(g);
        ASSERT_EQ(spiral.size(), 30u);
        const Vector3 s = CutChicken::Corner(g);
        // Corner supplies the signs. With Ratio 0.5 the half width is 4.5 * 0.5 = 2.25 and the
        // half height 4.5.
        EXPECT_TRUE(Near(spiral[0], Vector3(2.25f * s.x, 4.5f * s.y, 0))) << "it starts at its own corner";
        EXPECT_TRUE(Near(spiral[2], Vector3(-0.9f * 2.25f * s.x, -0.9f * 4.5f * s.y, 0))) << "the opposite corner";
        for (int j = 1; j < 30; ++j) {
            const float r0 = std::hypot(spiral[0].x, spiral[0].y), r = std::hypot(spiral[j].x, spiral[j].y);
            // Through the centre at point 20 and out again, turned half round.
            EXPECT_NEAR(r / r0, std::fabs(1.0f - 0.05f * j), 1e-4f) << j;
        }
    }
    // With this setting Spiral returns no points. It stays set for the run below, so the members
    // have nothing to follow after reaching their corners.
    f.script.axis_symmetry = 3;
    EXPECT_TRUE(f.script.Spiral(0).empty());

    // First run: forty members come to their corners; with no spiral they stay there.
    GameObject& parent = f.w.Create("parent");
    GameObject& pre = f.w.Create("pre");
    pre.SetActive(false);
    ObjectPool::CreatePool(&pre, 4);
    f.script.enemy_pre = &pre;
    f.script.group_enemy = &parent;
    f.Start();
    f.w.StepSeconds(3.5);
    ASSERT_EQ(parent.transform().childCount(), 40);
    const float ratio = f.script.Ratio;
    Transform& last = *parent.transform().GetChild(39);
    EXPECT_TRUE(Near(last.position(), Vector3(-4.5f * ratio, -4.5f, 0)));
    // The same place three seconds later shows that the member is resting, not just passing
    // through.
    f.w.StepSeconds(3.0);
    EXPECT_TRUE(Near(last.position(), Vector3(-4.5f * ratio, -4.5f, 0)));
}

TEST(FormationScripts, LV1W1G1LinesASingleFileUpInARow) {
    {
    Script<LV1_W1_G1> f;
    GameObject& g = f.Group("g", 5);
    f.script.group1 = &g;
    f.script.timerun = 1.0f;
    f.script.traiphai = 1;
    f.Start();
    // A run takes about one timerun per member: 5 s for five here and 15 s for the fifteen below,
    // each with a small margin.
    f.w.StepSeconds(5.1);
    for (int m = 0; m < 5; ++m) EXPECT_TRUE(Near(f.M(g, m).position(), Vector3((m - 2) * 0.7f, 3.2f, 0))) << m;
    }
    Script<LV1_W1_G1> many;
    GameObject& h = many.Group("h", 18);
    h.transform().GetChild(16)->SetPosition(Vector3(9, 9, 0));
    many.script.group1 = &h;
    many.script.timerun = 1.0f;
    many.Start();
    many.w.StepSeconds(15.2);
    // The row is centred on the members that moved, not on all eighteen: with fifteen the middle
    // is member 7, so member 0 stands at -7 * 0.7 = -4.9.
    EXPECT_TRUE(Near(many.M(h, 0).position(), Vector3(-7 * 0.7f, 3.2f, 0))) << "a row of the fifteen moved";
    EXPECT_TRUE(Near(many.M(h, 16).position(), Vector3(9, 9, 0)));
}

TEST(FormationScripts, LV12W3RunsItsSpiralThenStepsIntoTheGrid) {
    // GridPlace needs no script object, so the slots are checked before a world exists and then
    // serve as the targets below.
    EXPECT_TRUE(Near(LV12_W3::GridPlace(0), Vector3(-2.0f, -1.2f, 0)));
    EXPECT_TRUE(Near(LV12_W3::GridPlace(8), Vector3(-1.2f, 0.4f, 0)));
    EXPECT_TRUE(Near(LV12_W3::GridPlace(39), Vector3(2.8f, 1.2f, 0)));
    Script<LV12_W3> f;
    GameObject& g = f.Group("g", 42);
    f.M(g, 41).SetPosition(Vector3(9, 9, 0));
    f.script.group1 = &g;
    f.script.timeRun = 2.0f;
    f.Start();
    // With timeRun = 2 the move of member 8 starts at 4.25 s. It is sampled at 4.2 s, just before,
    // and at 4.8 s, once it has landed.
    f.w.StepSeconds(2.0 + 2.2);
    EXPECT_FALSE(Near(f.M(g, 8).position(), LV12_W3::GridPlace(8))) << "its grid move starts at timeRun + 2.25 s";
    f.w.StepSeconds(0.6);
    EXPECT_TRUE(Near(f.M(g, 8).position(), LV12_W3::GridPlace(8)));
    EXPECT_TRUE(Near(f.M(g, 0).position(), LV12_W3::GridPlace(0)));
    // Members step in one after another, so the last slot, 39, is checked only at 8.7 s.
    f.w.StepSeconds(3.9);
    EXPECT_TRUE(Near(f.M(g, 39).position(), LV12_W3::GridPlace(39)));
    EXPECT_TRUE(Near(f.M(g, 41).position(), Vector3(9, 9, 0))) << "past the forty slots";
}

TEST(FormationScripts, MoversFlyToTheirStartAndJumpAtTheirRate) {
    {
    Script<MoveOneTimeToEndLess> f;
    GameObject& e = f.w.Create("e");
    e.transform().SetPosition(Vector3(3, 3, 0));
    f.script.Enemy = &e;
    f.Start();
    // No frame has been stepped yet: the start itself takes the enemy from (3, 3, 0) to the
    // origin.
    EXPECT_TRUE(Near(e.transform().position(), Vector3()));
    f.w.StepSeconds(2.0);
    EXPECT_TRUE(Near(e.transform().position(), Vector3(5, 3, 4), 0.05f));
    }
    Script<Move_Indifferent> j;
    GameObject& g = j.Group("g", 3);
    j.script.Group = &g;
    j.script.fireRate = 2.0f;
    j.Start();
    // With fireRate 2 the first jump is due at 2 s, so the samples at 1.9 and 2.9 s lie on either
    // side of it.
    j.w.StepSeconds(1.9);
    EXPECT_TRUE(Near(j.M(g, 0).position(), Vector3()));
    j.w.StepSeconds(1.0);
    EXPECT_FALSE(Near(j.M(g, 0).position(), Vector3())) << "jumping after 2 s";
    j.w.StepSeconds(2.0);
    const Vector3 p = j.M(g, 0).position();
    // Only bounds are checked here, not a landing point.
    EXPECT_LE(std::fabs(p.x), 3.0f);
    EXPECT_LE(std::fabs(p.y), 7.0f) << "within the field and the jump's height";
}

TEST(FormationScripts, TypeBoss1MovesOnlyWhileBegunAndThirtyAtMost) {
    FormationFixture<TypeBoss1> f;
    f.Members({33});
    // The 33rd member, past the thirty the script moves.
    Transform& extra = *f.group(0).GetChild(32);
    extra.SetPosition(Vector3(9, 9, 0));
    f.formationObject->SetActive(true);
    f.w.StepSeconds(4.0);
    // Local positions measure a member against its group, so movement of the group as a whole
    // would not count. Being active for 4 s is not enough to start the moves.
    EXPECT_TRUE(Near(f.group(0).GetChild(0)->localPosition(), Vector3())) << "Begin stays unset";
    f.kind->Begin = true;
    f.w.StepSeconds(3.1 + 2.0);
    EXPECT_FALSE(Near(f.group(0).GetChild(0)->localPosition(), Vector3()));
    EXPECT_TRUE(Near(extra.position(), Vector3(9, 9, 0)));
    f.formationObject->SetActive(false);
    // Switching the object off clears Begin, so it must be set again before the next run.
    EXPECT_FALSE(f.kind->Begin);
}
