/*
 * Builds a boss root and a shot group with the scene kit, then fires one bullet at the ship to
 * show that the assembled parts work together: the group's routine launches the shot, and the
 * bullet's contact takes a life.
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/Infomation_of_boss.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "scene/bosses/BossKit.h"

using namespace platform;
using testing_support::BossFixture;

// The pattern bullet of a boss's shot group reaches the ship through its own contact, and a
// boss root has its bar, its shot groups and its companion in place.
TEST(BossKit, ARootsShotGroupFiresBulletsThatKillTheShip) {
    BossFixture f;
    GameObject& box = f.w.Create("Box");
    scene::BossKit kit(f.w.world(), box.transform(), *f.c, nullptr);
    GameObject& root = kit.Root("TestRoot", {"boss red", 1.0f, 2.0f, true, 1});
    // The bar is found by its position in the hierarchy, so reordering the root's children breaks
    // this line and the parent check on the shot group below.
    EXPECT_TRUE(root.transform().GetChild(1)->GetChild(0)->GetChild(0)->gameObject().GetComponent<Controler_heart_image>());
    ASSERT_TRUE(root.GetComponent<Infomation_of_boss>());
    EXPECT_TRUE(root.GetComponent<Infomation_of_boss>()->isMiniBoss);
    EXPECT_TRUE(root.GetComponent<Done_DestroyByContact>()->isPaticalOnEnemy);

    ShotController& group = kit.ShotGroup(root, "Down");
    EXPECT_EQ(group.transform().parent(), root.transform().GetChild(2));
    auto& shot = group.gameObject().AddComponent<NwayShot>();
    // One bullet at 6 units a second, aimed down by the angle of 180. The ship is 4 units below
    // the root, so the bullet needs about 0.7 s of the one second stepped.
    shot.wayNum = 1;
    shot.bulletNum = 1;
    shot.bulletSpeed = 6.0f;
    shot.centerAngle = 180.0f;
    group.shotList.push_back({&shot, 1.0f});
    root.transform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    root.SetActive(true);
    f.Ship(Vector3(0.0f, -2.0f, 0.0f));
    f.c->soLuongEnemy = 1;
    // Read before the shot, so the check does not depend on how many lives the scene starts with.
    const int lives = f.c->mang;
    // The flag is static and may still be set from an earlier test, so it is cleared before the
    // hit that must set it.
    Done_DestroyByContact::isDie = false;
    group.StartShotRoutine();
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(Done_DestroyByContact::isDie) << "the bullet met the ship";
    EXPECT_EQ(f.c->mang, lives - 1);
    for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
