#include <gtest/gtest.h>

#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

int Placed(const Done_GameController& c) {
    int n = 0;
    for (const auto& group : c.groupenemy)
        if (group) n += group->transform().childCount();
    return n;
}

// The active health components anywhere below `t`.
void EnemiesBelow(const Transform& t, std::vector<Done_DestroyByContact*>& out) {
    for (int i = t.childCount() - 1; i >= 0; --i) {
        const Transform& child = *t.GetChild(i);
        if (!child.gameObject().activeInHierarchy()) continue;
        if (auto* e = child.gameObject().GetComponent<Done_DestroyByContact>(); e) out.push_back(e);
        EnemiesBelow(child, out);
    }
}

}  // namespace

// A new player's first battle in the authored scene: the level starts without the shop, its
// first wave waits for the first touch, then its title, spawner and enemies come on time, and
// clearing it brings the second wave.
TEST(LevelPlay, ANewPlayersFirstWaveComesAfterTheFirstTouch) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(1.0);
    Done_GameController& c = *Done_GameController::Current;
    c.Default_State();  // as the main menu's start-up leaves it
    c.luachontenman(1);
    ASSERT_TRUE(c.Lv) << tw.LogText();
    Transform& firstWave = *c.Lv->transform().GetChild(0);
    Transform& title = *firstWave.GetChild(0);

    tw.StepSeconds(8.0);
    EXPECT_FALSE(title.gameObject().activeSelf()) << "the first wave waits for the first touch";

    const Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.25f);
    tw.TouchDown(centre);
    tw.Step();
    tw.TouchUp();
    tw.Step(2);
    EXPECT_TRUE(title.gameObject().activeSelf());
    EXPECT_EQ(Store::GetInt("Touch"), 2);

    tw.StepSeconds(6.5);
    auto* spawner = firstWave.GetChild(1)->gameObject().GetComponent<EnemyLevel1_2>();
    ASSERT_TRUE(spawner);
    EXPECT_TRUE(spawner->gameObject().activeSelf());
    EXPECT_EQ(c.soHieuWave, 1);
    EXPECT_GT(c.soLuongEnemy, 0);
    EXPECT_EQ(Placed(c), c.soLuongEnemy);

    // Clearing the wave hands over to the second one.
    std::vector<Done_DestroyByContact*> enemies;
    for (const auto& group : c.groupenemy)
        for (int i = 0; i < group->transform().childCount(); ++i)
            if (auto* e = group->transform().GetChild(i)->gameObject().GetComponent<Done_DestroyByContact>())
                enemies.push_back(e);
    for (Done_DestroyByContact* e : enemies) e->Vacham(1.0e9f);
    tw.Step();
    EXPECT_FALSE(firstWave.gameObject().activeSelf());
    Transform& secondWave = *c.Lv->transform().GetChild(1);
    EXPECT_TRUE(secondWave.gameObject().activeSelf());
    tw.StepSeconds(1.5);
    EXPECT_EQ(c.soHieuWave, 2);
    for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// Every wave of a level cleared as it comes, enemies, meteorites and boss alike: the level is
// won, moves the frontier and pays.
TEST(LevelPlay, ClearingEveryWaveWinsTheLevel) {
    for (int level : {1, 6}) {
        TestWorld tw;
        tw->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        tw->LoadScene(scene::kMainScene);
        tw.StepSeconds(1.0);
        Done_GameController& c = *Done_GameController::Current;
        Store::SetInt("Touch", 2);
        Store::SetInt("level_name", level - 1);
        // Past the first play's pickup tutorial, whose slow motion waits for a steering touch.
        Store::SetInt("TutorialStart", 1);
        c.Default_State();
        c.luachontenman(level);
        if (!c.Lv) c.Khoidong();  // from the pre-level shop's start button
        ASSERT_TRUE(c.Lv) << level;
        const int waves = c.Lv->transform().childCount();
        double t = 0.0;
        while (c.state_Idle_Win_Lost != 1 && t < 600.0) {
            // Every enemy below the groups: a boss's halves and parts are its own children.
            std::vector<Done_DestroyByContact*> hit;
            for (const auto& group : c.groupenemy) EnemiesBelow(group->transform(), hit);
            for (Done_DestroyByContact* e : hit)
                if (e->gameObject().activeInHierarchy()) e->Vacham(1.0e9f);
            tw.StepSeconds(0.25);
            t += 0.25;
        }
        ASSERT_EQ(c.state_Idle_Win_Lost, 1) << "level " << level << " wave " << c.soHieuWave << " of " << waves;
        EXPECT_EQ(c.soHieuWave, waves) << level;
        tw.StepSeconds(10.0);
        EXPECT_EQ(Store::GetInt("level_name"), level);
        EXPECT_GT(Store::GetInt("gold"), 0) << level;
        for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << level << ": " << line.text;
    }
}
