#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "common/TestWorld.h"
#include "enemies/Type1.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

// Level 1's first wave in the authored scene: kind 1's rows fly in from the sides with the
// enemies' real fire set up as the level asks, each member lands in its row, the sway starts once `delay1` is over,
// and the level then plays through to its victory without an error line.
TEST(FormationPlay, LevelOnesFirstWaveFliesItsRowsInAndSwaysAfterDelay1) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(1.0);
    Done_GameController& c = *Done_GameController::Current;
    Store::SetInt("Touch", 2);
    Store::SetInt("TutorialStart", 1);
    c.Default_State();
    c.luachontenman(1);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);
    Transform& wave = *c.Lv->transform().GetChild(0);
    ASSERT_GE(wave.childCount(), 3);
    GameObject& formationObject = wave.GetChild(2)->gameObject();
    for (double t = 0.0; !formationObject.activeInHierarchy() && t < 30.0; t += 0.05) tw.StepSeconds(0.05);
    ASSERT_TRUE(formationObject.activeInHierarchy()) << "the wave's formation never came";
    Type1* kind = formationObject.GetComponent<Type1>();
    ASSERT_TRUE(kind) << "level 1 opens with formation kind 1";

    std::vector<std::vector<Ref<Transform>>> rows(Done_GameController::kGroups);
    for (int g = 0; g < Done_GameController::kGroups; ++g)
        for (int i = 0; i < c.groupenemy[g]->transform().childCount(); ++i)
            rows[g].emplace_back(c.groupenemy[g]->transform().GetChild(i));
    ASSERT_GT(rows[0].size(), 0u);

    tw.StepSeconds(12.0);
    const float f = Done_GameController::heSoTiLeManHinh;
    int landed = 0;
    for (int g = 0; g < Done_GameController::kGroups; ++g) {
        const Type1::Row& row = Type1::kRows[g];
        const int k = static_cast<int>(rows[g].size());
        for (int i = 0; i < k; ++i) {
            Transform* m = rows[g][i];
            if (!m || !m->gameObject().activeInHierarchy()) continue;  // shot down on its way
            const float x = (static_cast<float>(i) - static_cast<float>(k - 1) / 2.0f) * 0.7f * row.traiphai * f;
            EXPECT_NEAR(m->position().x, x, 0.02f) << "group " << g << " member " << i;
            EXPECT_NEAR(m->position().y, row.y * f, 0.02f) << "group " << g << " member " << i;
            ++landed;
        }
    }
    EXPECT_GT(landed, 0);
    tw.StepSeconds(2.8);
    EXPECT_FALSE(kind->isMove) << "the sway waits for delay1";
    tw.StepSeconds(0.4);
    EXPECT_TRUE(kind->isMove) << "and starts at delay1";

    // The rest of the level, every enemy hit as it comes.
    double t = 0.0;
    while (c.state_Idle_Win_Lost != 1 && t < 600.0) {
        for (const auto& group : c.groupenemy)
            for (int i = group->transform().childCount() - 1; i >= 0; --i)
                if (auto* e = group->transform().GetChild(i)->gameObject().GetComponent<Done_DestroyByContact>())
                    if (e->gameObject().activeInHierarchy()) e->Vacham(1.0e9f);
        tw.StepSeconds(0.25);
        t += 0.25;
    }
    EXPECT_EQ(c.state_Idle_Win_Lost, 1) << "wave " << c.soHieuWave;
    for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
