/*
 * Tests small devtools components one at a time, each in a bare world holding only the objects it
 * needs, without the authored scene. A test adds the component, wires its public fields by hand,
 * steps a known number of frames and then checks positions, texts or counts. Because the frame
 * time is fixed, expected values follow from simple arithmetic; tolerances cover the frame or two
 * by which a movement or spawn may be off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "common/TestWorld.h"
#include "devtools/Agility.h"
#include "devtools/Dorv_FPS.h"
#include "devtools/GamePlayController.h"
#include "devtools/Marth_Left.h"
#include "devtools/MoveBgr.h"
#include "devtools/PlayerBulletController.h"
#include "devtools/SpanwerEnemy.h"
#include "devtools/TestRandom.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/DrawList.h"
#include "platform/ui/LogViewer.h"
#include "platform/ui/Text.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The live objects of that name.
std::vector<GameObject*> Named(TestWorld& w, const std::string& name) {
    std::vector<GameObject*> found;
    // Matches the whole name, so asking for a name ending in (Clone) finds the copies and leaves
    // out the template they came from.
    for (const auto& o : w->objects())
        if (o->alive() && o->name() == name) found.push_back(o.get());
    return found;
}

}  // namespace

// One frame of 1/60 s from rest smooths to a tenth of it; the line sits in the top-left corner
// at 2 % of the screen's height.
TEST(Dorv_FPS, ShowsTheSmoothedFrameTimeAndRateInTheTopLeftCorner) {
    TestWorld w;
    auto& overlay = w.Create("FPS").AddComponent<Dorv_FPS>();
    w.Step();
    // One frame is 16.67 ms, a tenth of it is 1.67 ms, and the rate is the inverse of that, 600.
    EXPECT_EQ(overlay.Line(), "1.7 ms (600 fps)");
    const auto found = w->Module<DrawList>().FindText(" fps)");
    ASSERT_EQ(found.size(), 1u);
    // Whole-number division drops the remainder: a height of 1920 gives 38, not 38.4. The expected
    // centre is then half a line, 19, below the top, as y grows upwards.
    const int h = (2 * Screen::height()) / 100;
    EXPECT_EQ(found[0]->fontSize, static_cast<float>(h));
    EXPECT_EQ(found[0]->align, TextAlign::UpperLeft);
    EXPECT_FLOAT_EQ(found[0]->center.y, static_cast<float>(Screen::height()) - h * 0.5f);
    w.Step(600);
    // After 600 more frames the smoothing has closed practically all of the gap to the true 16.7
    // ms.
    EXPECT_EQ(overlay.Line(), "16.7 ms (60 fps)");
}

// Every fifth red kill (four hits each) drops a life where the target was.
TEST(PlayerBulletController, EveryFifthRedKillDropsALife) {
    TestWorld w;
    auto& game = w.Create("Game").AddComponent<GamePlayController>();
    GameObject& life = w.Create("congmang");
    life.SetActive(false);
    GameObject& bulletTemplate = w.Create("Bullet");
    // Templates stay inactive so that they take no part in the game; each copy is switched on by
    // hand after cloning.
    bulletTemplate.SetActive(false);
    bulletTemplate.AddComponent<CircleCollider2D>().SetRadius(0.1f);
    bulletTemplate.GetComponent<CircleCollider2D>()->SetTrigger(true);
    bulletTemplate.AddComponent<PlayerBulletController>().congmang = &life;
    w.Step();
    auto lives = [&] {
        return static_cast<int>(Named(w, "congmang(Clone)").size());
    };
    for (int kill = 1; kill <= 10; ++kill) {
        GameObject& target = w.Create("Red");
        target.SetTag("Enemy1");
        target.AddComponent<CircleCollider2D>().SetRadius(0.3f);
        // Targets stand one unit apart while the two radii add up to only 0.4, so a shot meant for
        // one cannot touch the next.
        target.transform().SetPosition(Vector3(static_cast<float>(kill), 0, 0));
        for (int hit = 0; hit < PlayerBulletController::kRedHits; ++hit) {
            const Vector3 at = target.transform().position();
            // Each shot appears right on its target, so it overlaps at once and needs no flight;
            // the two frames after it let the contact be handled.
            GameObject& shot = w->Clone(bulletTemplate, nullptr, &at, nullptr);
            shot.SetActive(true);
            w.Step(2);
        }
        EXPECT_EQ(game.playerScore, 100 * kill);
        // Whole-number division gives 0 for kills 1 to 4, 1 for 5 to 9 and 2 for the tenth.
        // Nothing collects the lives, so they add up.
        EXPECT_EQ(lives(), kill / 5) << "kill " << kill;
    }
    // The count starts over at each drop, so after ten kills it stands at 0 and not at 10.
    EXPECT_EQ(game.red1, 0);
}

TEST(TestRandom, HoldsZeroToNineOnceEach) {
    TestWorld w;
    auto& t = w.Create("Random").AddComponent<TestRandom>();
    // Sorts a copy. Ten values that match their own index leave no room for a gap or a duplicate.
    std::array<int, 10> sorted = t.dsdsd;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sorted[i], i);
}

// The spawner places about once a second, within half its box's width of x = 0.
TEST(SpanwerEnemy, PlacesWithinHalfItsBoxsWidth) {
    TestWorld w;
    GameObject& enemy = w.Create("Enemy");
    enemy.SetActive(false);
    GameObject& spawner = w.Create("Spawner");
    // The spawner stands far off at x = 50 to show that copies are placed around x = 0 regardless,
    // taking only their height from it.
    spawner.transform().SetPosition(Vector3(50, 4, 0));
    spawner.AddComponent<BoxCollider2D>().SetSize(Vector2(3, 1));
    spawner.AddComponent<SpanwerEnemy>()._enemies = {&enemy};
    w.StepSeconds(10.5);
    const auto copies = Named(w, "Enemy(Clone)");
    EXPECT_GE(copies.size(), 9u);
    EXPECT_LE(copies.size(), 11u);
    for (const auto& copy : copies) {
        EXPECT_LE(std::abs(copy->transform().position().x), 1.5f);
        EXPECT_FLOAT_EQ(copy->transform().position().y, 4.0f);
    }
}

// The lanes of the player's whole x and the lane on either side of each are never used.
TEST(Agility, KeepsThePlayersLanesAndTheirNeighboursFree) {
    TestWorld w;
    auto& a = w.Create("Agility").AddComponent<Agility>();
    w.Step();
    ASSERT_EQ(a.temp.size(), 30u);
    const std::vector<float> free = a.FreeLanes(1.5f);
    for (float x : free) EXPECT_NE(static_cast<int>(x), 1) << x;
    // Lanes 1.0 .. 1.8 are the player's; 0.8 and 2.0 are their neighbours.
    EXPECT_EQ(free.size(), 30u - 7u);
    EXPECT_EQ(std::count(free.begin(), free.end(), 0.8f), 0);
}

TEST(StudyMovers, MoveBgrStartsOverAndMarthLeftPassesEveryTwoSeconds) {
    TestWorld w;
    GameObject& start = w.Create("Start");
    GameObject& end = w.Create("End");
    end.transform().SetPosition(Vector3(2, 0, 0));
    GameObject& runner = w.Create("Runner");
    auto& move = runner.AddComponent<MoveBgr>();
    move.startMarker = &start.transform();
    move.endMarker = &end.transform();
    move.speed = 2.0f;
    w.StepSeconds(0.5);
    EXPECT_NEAR(runner.transform().position().x, 1.0f, 0.05f);
    // At speed 2 the two units take one second. These 32 frames make 62 in all, 1.033 s, so the
    // runner is at most about 0.07 past the start again.
    w.StepSeconds(0.52);
    EXPECT_LT(runner.transform().position().x, 0.1f) << "back on the start marker";

    auto& sweep = w.Create("Sweep").AddComponent<Marth_Left>();
    w.StepSeconds(1.0);
    EXPECT_NEAR(sweep.transform().position().x, 0.0f, 0.05f);
    // Now 122 frames have run, 2.033 s, which puts the sweep just after the start of its second
    // pass and within the tolerance.
    w.StepSeconds(1.02);
    EXPECT_NEAR(sweep.transform().position().x, -1.0f, 0.05f) << "one pass every 2 s";
}

// The log viewer fills its text with the last lines while it is shown, and stops when hidden.
TEST(LogViewer, ShowsTheLastLinesWhileShown) {
    TestWorld w(1, LogLevel::Info);
    GameObject& viewer = w.Create("Reportter");
    viewer.AddComponent<Text>();
    viewer.AddComponent<LogViewer>();
    Log::Info("first line");
    Log::Warning("a <b>warning</b>");
    w.Step();
    const std::string shown = viewer.GetComponent<Text>()->text();
    EXPECT_NE(shown.find("first line"), std::string::npos);
    // The level's name is put before the message, and the markup in the message comes through
    // unchanged.
    EXPECT_NE(shown.find("warning: a <b>warning</b>"), std::string::npos);
    viewer.SetActive(false);
    Log::Info("unseen");
    // Showing the viewer again begins with an empty list, so lines gathered before it was hidden
    // must be gone from the text.
    viewer.SetActive(true);
    w.Step();
    EXPECT_EQ(viewer.GetComponent<Text>()->text().find("first line"), std::string::npos) << "a fresh start";
}
