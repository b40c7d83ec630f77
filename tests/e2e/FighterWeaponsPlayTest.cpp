#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "weapons/Move_type0.h"
#include "weapons/ShootPlayer3_1.h"
#include "weapons/Shoot_Player1_1.h"
#include "weapons/Shoot_Player2.h"
#include "weapons/Shoot_Player3.h"
#include "weapons/Shoot_Player6.h"
#include "weapons/Shoot_Player7.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Whether a copy of `prefab` has gone back to the pool after a hit.
bool HasHit(GameObject* prefab) {
    for (GameObject* o : ObjectPool::GetPooled(prefab))
        if (o->GetComponent<Move_type0>()->vacham) return true;
    return false;
}

}  // namespace

// Level 1 of the authored scene flown with each gun of the fighter types 1, 2, 3, 5 and 6 in turn,
// each taken by dropping its weapon pickup onto the ship: every kind of shot of each gun hits the
// wave's enemies, the missiles of fighters 3 and 6 after steering onto them, with no error line.
TEST(FighterWeaponsPlay, EachGunTakenByItsPickupHitsTheEnemies) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(1.0);
    Done_GameController& c = *Done_GameController::Current;
    Store::SetInt("Touch", 2);
    Store::SetInt("TutorialStart", 1);  // past the first play's slowed-down tutorial
    c.Default_State();
    c.luachontenman(1);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);
    double t = 0.0;
    while ((c.soHieuWave < 1 || !c.game1_1->IsFire) && t < 30.0) {
        tw.StepSeconds(0.5);
        t += 0.5;
    }
    ASSERT_TRUE(c.game1_1->IsFire) << tw.LogText();
    c.mang = 50;  // the fight goes on whatever the enemies' fire does
    c.dan = 6;

    Transform* templates = c.ParentOfEffect->parent()->Find("Templates");
    ASSERT_TRUE(templates);
    struct Row {
        int type;
        std::vector<GameObject*> shots;
    };
    // The homing guns first, while the first wave is on stage in numbers.
    const std::vector<Row> rows = {
        {3, {c.game3_1->dan.get(), c.game3_1->dan1_1.get()}},
        {6, {c.game7->dan3.get(), c.game7->dan1.get()}},
        {1, {c.game2->dan.get()}},
        {2, {c.game3->dan.get()}},
        {5, {c.game6->dan1.get(), c.game6->dan2.get()}},
    };
    for (const Row& row : rows) {
        const std::string name = "type" + std::to_string(row.type) + " pickup";
        Transform* pickup = templates->Find(name);
        ASSERT_TRUE(pickup) << name;
        std::vector<bool> hit(row.shots.size(), false);
        auto allHit = [&] { return std::find(hit.begin(), hit.end(), false) == hit.end(); };
        for (double s = 0.0; s < 20.0 && !allHit(); s += 0.1) {
            // Enemies drop weapon pickups too: the test's pickup comes again when one was taken.
            if (c.loaibaybay != row.type && c.player->activeSelf())
                ObjectPool::Spawn(&pickup->gameObject(), c.player->transform().position(), Quaternion::identity());
            // The pilot weaves under the wave, so the side guns find it too.
            const Vector3 at = c.player->transform().position();
            c.player->transform().SetPosition(Vector3(0.6f * static_cast<float>(std::sin(2.0 * s)), at.y, at.z));
            tw.StepSeconds(0.1);
            for (size_t i = 0; i < row.shots.size(); ++i) hit[i] = hit[i] || HasHit(row.shots[i]);
        }
        ASSERT_TRUE(c.Game_state) << "the level ended before fighter " << row.type << " was done";
        for (size_t i = 0; i < row.shots.size(); ++i)
            EXPECT_TRUE(hit[i]) << "fighter " << row.type << ": no " << row.shots[i]->name() << " hit an enemy";
    }
    for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
