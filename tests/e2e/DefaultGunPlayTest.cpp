#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "weapons/Shoot_Player1_1.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

// Level 1 of the authored scene, left to the ship's own gun: the first wave's enemies fall to
// its shots, and nothing goes wrong on the way.
TEST(DefaultGunPlay, TheShipsGunShootsDownFirstWaveEnemies) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(1.0);
    Done_GameController& c = *Done_GameController::Current;
    Store::SetInt("Touch", 2);
    c.Default_State();
    c.luachontenman(1);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);

    // The ship comes in, then its gun is armed.
    double t = 0.0;
    while ((c.soHieuWave < 1 || !c.game1_1->IsFire) && t < 30.0) {
        tw.StepSeconds(0.5);
        t += 0.5;
    }
    ASSERT_EQ(c.soHieuWave, 1) << tw.LogText();
    ASSERT_TRUE(c.game1_1->IsFire);
    const int killsBefore = Store::GetInt("Q0");
    tw.StepSeconds(15.0);
    EXPECT_GT(Store::GetInt("Q0"), killsBefore) << "no first-wave enemy fell to the gun";
    for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
