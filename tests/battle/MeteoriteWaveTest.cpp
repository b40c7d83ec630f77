/*
 * Builds a small level of meteorite waves and follows a taothienthach spawner through its life.
 * Activation sets the controller's enemy count and works out the wave's drop table, a timed shower
 * then drops pooled copies into group 0, and once the shower is over and the group is empty the
 * wave gives way to the next container or to victory. Spawner fields are filled in before Start
 * where activation has to see them. Tests of timing step the world, while tests of a single drop
 * call Fire0 themselves and look at NhanHang.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/MoveInLine.h"
#include "battle/taothienthach.h"
#include "enemies/Enemyshoot1.h"
#include "common/EnemyVolleys.h"
#include "platform/bullets/BaseShot.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/store/Store.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace {

// Skeleton data with an "idle" and a "fly" animation and two skins, "default" and the given one. A
// template starts on idle and default, so a test can tell separately whether data, animation and
// skin were changed.
std::shared_ptr<const SkeletonData> Look(const std::string& name, const std::string& skin) {
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    data->sprite = name;
    data->animations = {{"idle", 1.0f, {}, AnimationPose::Idle}, {"fly", 1.0f, {}, AnimationPose::Idle}};
    data->skins = {{"default", Color::white()}, {skin, Color::white()}};
    return data;
}

// A level of `waves` meteorite wave containers (title, spawner) over a rock and a falling
// enemy template of their own, in a running fight.
struct MeteorFixture : testing_support::BattleFixture {
    GameObject* rock = nullptr;
    GameObject* faller = nullptr;
    GameObject* level = nullptr;
    std::vector<taothienthach*> spawners;
    // One array shared by the spawners of the level, starting at zero. A test fills it before
    // Start and can check afterwards that the spawner did not write to it.
    std::shared_ptr<std::array<float, 9>> weights = std::make_shared<std::array<float, 9>>();

    explicit MeteorFixture(int waves = 2) {
        World& world = w.world();
        GameObject& templates = world.CreateObject("MeteorTemplates");
        GameObject& explosion = world.CreateObject("boom", &templates.transform());
        explosion.SetActive(false);
        explosion.AddComponent<DestroyAfterTime>().OldTimeToLive = 0.5f;
        rock = &Template(world, templates, "rock", explosion, false);
        faller = &Template(world, templates, "falling chick", explosion, true);

        level = &world.CreateObject("Parent(Clone)");
        c->Lv = level;
        for (int i = 0; i < waves; ++i) {
            GameObject& container = world.CreateObject("Wave" + std::to_string(i), &level->transform());
            // Container and spawner are both switched off before the component is added and filled
            // in, so its activation work first runs at a test's Start, with the fields already
            // set.
            container.SetActive(false);
            world.CreateObject("Title", &container.transform()).SetActive(false);
            GameObject& spawner = world.CreateObject("TaoThienthach", &container.transform());
            spawner.SetActive(false);
            auto& s = spawner.AddComponent<taothienthach>();
            s.sothutuWave = i + 1;
            // Marks the last wave as the end of the level. With a single wave that is wave 0.
            s.isEndLevel = i == waves - 1;
            // Slot 0 holds the rock and slot 1 the falling enemy, and isRock chooses between them.
            s.DoneEnemy = {rock->GetComponent<Done_DestroyByContact>(), faller->GetComponent<Done_DestroyByContact>()};
            s.anh = {Sprite::Named("meteor 1"), Sprite::Named("meteor 2"), Sprite::Named("meteor 3")};
            s.isRock = true;
            s.Electric = 0;
            s.fireRate = 0.5f;
            // Equal bounds pin the random size factor to 1, which makes speed, health and scale
            // predictable.
            s.kmin = s.kmax = 1.0f;
            s.speedy = -1.0f;
            s.health_of_rock = 100;
            s.xacSuatRaQua = 0.0f;
            s.xaxsuat_raqua = weights;
            spawners.push_back(&s);
        }
        // Comes last, when the whole level stands. The fight has to be running, because the
        // level's end waits for it.
        StartFight();
    }

    // Builds a switched-off template: a rock has just a sprite to show, while an enemy also gets a
    // skeleton, a shooter and its volleys. The pool is made at the end, when the parts are in
    // place, because its copies are taken from this object.
    static GameObject& Template(World& world, GameObject& box, const std::string& name, GameObject& explosion,
                                bool enemy) {
        GameObject& o = world.CreateObject(name, &box.transform());
        o.SetActive(false);
        o.SetTag("Enemy");
        auto& circle = o.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.3f);
        circle.SetTrigger(true);
        o.AddComponent<SpriteRenderer>("meteor 0");
        o.AddComponent<MoveInLine>();
        o.AddComponent<DestroyAfterTime>();
        GameObject& body = world.CreateObject("Body", &o.transform());
        if (enemy) {
            auto& skeleton = body.AddComponent<SkeletonAnimation>();
            skeleton.skeletonData = Look("chicken grey", "grey");
            skeleton.initialSkinName = "default";
            skeleton.startingAnimation = "idle";
            o.AddComponent<Enemyshoot1>();
            testing_support::AddVolleys(o);
        }
        auto& health = o.AddComponent<Done_DestroyByContact>();
        health.isEnemy = false;
        health.phatno = &explosion;
        // A small stock, so that a shower also runs past it.
        ObjectPool::CreatePool(&o, 4);
        return o;
    }

    // i must be below the number of waves given to the constructor, as it is not checked.
    taothienthach& S(int i = 0) { return *spawners[i]; }
    GameObject& Container(int i) { return level->transform().GetChild(i)->gameObject(); }
    // The spawner sits inside the container, so it becomes active in the scene only when both are
    // on. Switching the container first leaves the spawner's own switch as the step that activates
    // it.
    void Start(int i = 0) {
        Container(i).SetActive(true);
        S(i).gameObject().SetActive(true);
    }
    Transform& Group0() { return c->groupenemy[0]->transform(); }
    // Returns a separate list of what group 0 holds at this moment, inactive children included.
    // KillAll relies on that, since a kill takes the object out of the group while the list is
    // being walked.
    std::vector<Done_DestroyByContact*> Dropped() {
        std::vector<Done_DestroyByContact*> out;
        for (int i = 0; i < Group0().childCount(); ++i)
            out.push_back(Group0().GetChild(i)->gameObject().GetComponent<Done_DestroyByContact>());
        return out;
    }
    void KillAll() {
        for (Done_DestroyByContact* d : Dropped()) {
            // Health is cut to 1 first so that one hit of 10 kills whatever the size of the rock
            // or the strength of the enemy.
            d->SetCurrentHealth(1.0f);
            d->Vacham(10.0f);
        }
    }
    bool Won() const { return c->state_Idle_Win_Lost == 1; }
};

}  // namespace

TEST(MeteoriteWave, ActivationSetsTheShowerCountWaveNumberAndFiringTime) {
    MeteorFixture f;
    // The 7 is there to be overwritten: activation sets the firing time to 20 s whatever the entry
    // held.
    f.S().delay = 7.0f;
    f.S().sothutuWave = 3;
    f.Start();
    // 1000 is a set value and not a count of drops. Kills do not lower it, and switching the
    // spawner off puts it back to 0.
    EXPECT_EQ(f.c->soLuongEnemy, 1000);
    EXPECT_EQ(f.c->soHieuWave, 3);
    EXPECT_TRUE(f.w.LogContains("WAE   3"));
    EXPECT_FLOAT_EQ(f.S().delay, 20.0f);
    EXPECT_EQ(f.S().chuadich.get(), f.c->groupenemy[0].get());

    f.S().gameObject().SetActive(false);
    EXPECT_EQ(f.c->soLuongEnemy, 0);
    // While this flag is set, activation leaves the wave number alone, so 9 survives although the
    // spawner carries 3.
    f.c->DontGetSohieuWave = true;
    f.c->soHieuWave = 9;
    f.S().gameObject().SetActive(true);
    EXPECT_EQ(f.c->soHieuWave, 9);
}

TEST(MeteoriteWave, DropsEveryFireRateForTwentySecondsAfterTheLeadIn) {
    MeteorFixture f;
    f.Start();
    f.w.StepSeconds(1.45);
    // A drop writes one such line, so the log serves as the drop counter. The first falls between
    // 1.45 s and 1.6 s.
    EXPECT_EQ(f.w.LogCount("Electric0"), 0);
    f.w.StepSeconds(0.15);
    EXPECT_EQ(f.w.LogCount("Electric0"), 1);

    f.w.StepSeconds(20.0);
    const int drops = f.w.LogCount("Electric0");
    // 20 s at one drop per 0.5 s make about 40. The range leaves room for frame rounding at both
    // ends.
    EXPECT_GE(drops, 37);
    EXPECT_LE(drops, 41);
    // Copies made past the pool's stock fall too, rather than waiting unseen in group 0.
    for (Done_DestroyByContact* d : f.Dropped()) EXPECT_TRUE(d->gameObject().activeSelf());
    // Three more seconds would hold six drops if the shower were still running.
    f.w.StepSeconds(3.0);
    EXPECT_EQ(f.w.LogCount("Electric0"), drops);
}

TEST(MeteoriteWave, LightningDropsComeInRowsOfThree) {
    MeteorFixture f;
    Done_GameController::heSoTiLeManHinh = 0.9f;
    f.S().isRock = false;
    f.S().Electric = 1;
    f.Start();
    // Just past the first drop and short of the second, so the group holds a single row.
    f.w.StepSeconds(1.6);
    const auto row = f.Dropped();
    ASSERT_EQ(row.size(), 3u);
    const float xs[] = {-2.25f, 0.0f, 2.25f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(row[i]->transform().position().x, xs[i], 1e-4f) << i;
        EXPECT_NEAR(row[i]->transform().position().y, 5.0f, 0.1f) << i;
        // With the factor 0.9 set above, this comes to 0.72 * 0.9 * 0.8 = 0.5184.
        EXPECT_NEAR(row[i]->transform().localScale().x, 0.72f * 0.9f * 0.8f, 1e-5f);
        EXPECT_EQ(row[i]->TYPE_OF_ELECTRIC, 1);
    }
    // Electric is still 1, yet a rock falls alone: 0.52 s hold one more drop, and the three
    // already there become four.
    f.S().isRock = true;
    f.w.StepSeconds(0.52);
    EXPECT_EQ(f.Dropped().size(), 4u);
}

TEST(MeteoriteWave, BiggerRocksAreSlowerTougherAndWider) {
    MeteorFixture f;
    Done_GameController::heSoTiLeManHinh = 0.9f;
    f.Start();
    // Only one step has passed, well inside the lead-in, so the drop in NhanHang is the one made
    // by the direct Fire0 call.
    f.w.Step();
    for (float k : {1.0f, 2.0f}) {
        f.S().kmin = f.S().kmax = k;
        f.S().Fire0();
        Done_DestroyByContact& r = *f.S().NhanHang;
        // For k = 2 the rock falls at -1 / 2 = -0.5, has 2 * 100 / 0.9, about 222, health and is 2
        // * 0.8 = 1.6 wide, with its first child at 2 * 1.5 * 0.8 = 2.4. The depth scale stays 0.8
        // for both sizes.
        EXPECT_FLOAT_EQ(r.moveIn->speedy, -1.0f / k);
        EXPECT_FLOAT_EQ(r.GetCurrentHealth(), k * 100.0f / 0.9f);
        EXPECT_FLOAT_EQ(r.transform().localScale().x, k * 0.8f);
        EXPECT_FLOAT_EQ(r.transform().localScale().z, 0.8f);
        EXPECT_FLOAT_EQ(r.transform().GetChild(0)->localScale().x, k * 1.5f * 0.8f);
        EXPECT_EQ(r.transform().parent(), &f.Group0());
        // "meteor 0" is the template's own sprite and is not in anh, so another name shows that a
        // picture was picked from the list.
        EXPECT_NE(r.sprite->sprite.name, "meteor 0");
    }
}

TEST(MeteoriteWave, SideLanesAndTheSlopeFollowTheScreen) {
    struct Case {
        float speedx;
        float firstX;  // lowest x of the lane row
        float nextSpeedx;
    };
    const float slope = 2.0f * Screen::kDefaultHeight / Screen::kDefaultWidth;
    // The lanes span 5.32 units. A straight fall uses -2.8 to 2.52. A drop moving left starts
    // further right, from 2.8 to 8.12, and one moving right starts from -8.12 to -2.8.
    const Case cases[] = {{0.0f, -2.8f, 0.0f}, {-1.0f, 2.8f, -slope}, {1.0f, -8.12f, slope}};
    for (const Case& k : cases) {
        MeteorFixture f;
        f.S().speedx = k.speedx;
        f.S().speedy = -2.0f;
        f.Start();
        f.w.Step();
        f.S().Fire0();
        Done_DestroyByContact& r = *f.S().NhanHang;
        const Vector3 at = r.transform().position();
        EXPECT_GE(at.x, k.firstX - 1e-4f) << k.speedx;
        EXPECT_LE(at.x, k.firstX + 5.32f + 1e-4f) << k.speedx;
        // The drop carries the speedx that was set, while the spawner's own value has become the
        // slope with the same sign. Zero stays zero.
        EXPECT_FLOAT_EQ(r.moveIn->speedx, k.speedx);
        EXPECT_NEAR(f.S().speedx, k.nextSpeedx, 1e-4f);
    }
}

TEST(MeteoriteWave, FallingEnemiesTakeTheirLookHealthAndFire) {
    MeteorFixture f;
    taothienthach& s = f.S();
    s.isRock = false;
    s.SetColor.type_enemy = Look("chicken blue", "blue");
    s.SetColor.animationName = "fly";
    s.SetColor.mySkinName = "blue";
    s.health_of_rock = 30;
    s.HealthOfEgg = 10;
    s.israndom = true;
    s._BulletNum = 4;
    f.Start();
    f.w.Step();

    for (int kind : {0, 1}) {
        // The spawner's israndom stays true throughout. Kind 0 passes it on, while kind 1 makes a
        // homing enemy with israndom off, and _BulletNum then sets the size of the homing shot.
        s.isdanduoi = kind;
        s.Fire0();
        Done_DestroyByContact& e = *s.NhanHang;
        EXPECT_FLOAT_EQ(e.GetCurrentHealth(), 30.0f);
        EXPECT_FLOAT_EQ(e.HealthOfEgg, 10.0f);
        EXPECT_EQ(e.skeletonEnemy->skeletonData, s.SetColor.type_enemy);
        EXPECT_EQ(e.skeletonEnemy->AnimationName(), "fly");
        EXPECT_EQ(e.skeletonEnemy->skeleton().skinName(), "blue");
        EXPECT_EQ(e.enemyshoot->israndom, kind == 0);
        EXPECT_EQ(e.enemyshoot->isDuoi, kind == 1);
        if (kind == 1) {
            EXPECT_EQ(e.enemyshoot->homingShot->bulletNum, 4);
        }
    }

    // Kind 2 gives either a spread volley or single shots. Twelve drops are tried, and the check
    // accepts either one but not both or neither.
    s.isdanduoi = 2;
    for (int i = 0; i < 12; ++i) {
        s.Fire0();
        const Enemyshoot1& fire = *s.NhanHang->enemyshoot;
        EXPECT_NE(fire.isNhieutia, fire.israndom) << "a spread volley or single shots";
    }
}

TEST(MeteoriteWave, EggsSplitTheirHealthAndCarryTheChicksLookAndDive) {
    MeteorFixture f;
    taothienthach& s = f.S();
    s.isRock = false;
    s.istrung = true;
    s.health_of_rock = 30;
    s.HealthOfEgg = 10;
    s.SetEgg.animationName = "fly";
    s.SetEgg.mySkinName = "grey";
    s.isfindPlayer = true;
    s.typeOfFindPlayer = 2;
    s.waitForFly = 1.5f;
    s.isdanduoi = 0;
    s.israndom = true;
    s.firerate = 0.8f;
    f.Start();
    f.w.Step();
    s.Fire0();
    Done_DestroyByContact& egg = *s.NhanHang;
    EXPECT_TRUE(egg.isTrung);
    // An egg splits the 30 health: the shell gets HealthOfEgg, 10, and the egg's own HealthOfEgg
    // then holds the remaining 30 - 10 = 20 for the chick. An enemy that is no egg keeps 30 and 10
    // as they are.
    EXPECT_FLOAT_EQ(egg.GetCurrentHealth(), 10.0f);
    EXPECT_FLOAT_EQ(egg.HealthOfEgg, 20.0f);
    EXPECT_EQ(egg.sauKhiNo.animationName, "fly");
    // The dive settings arrive under other names: isfindPlayer as isGaduoi and typeOfFindPlayer as
    // typeMove.
    EXPECT_TRUE(egg.isGaduoi);
    EXPECT_EQ(egg.typeMove, 2);
    EXPECT_FLOAT_EQ(egg.waitForFly, 1.5f);
    // The random fire setting is kept on the egg and also on its shooter, so both are checked.
    EXPECT_TRUE(egg.israndom);
    EXPECT_FLOAT_EQ(egg.firerate, 0.8f);
    EXPECT_TRUE(egg.enemyshoot->israndom);
}

TEST(MeteoriteWave, OwnershipMasksTheWaveDropTableButNotTheLevelEntry) {
    MeteorFixture f;
    *f.weights = {1, 1, 1, 5, 5, 5, 5, 2, 3};
    f.Start();
    // A reference, so the checks after the second activation see the new sums. Entry i + 1 is the
    // running total up to weight i.
    const auto& c = f.S().xacxuat_congdon;
    EXPECT_FLOAT_EQ(c[3], 3.0f);
    // Weights 3 to 6 count as zero while their fighters are not owned, so the sum stays at 1 + 1 +
    // 1 = 3 up to here. The last two weights then bring it to 3 + 2 + 3 = 8.
    EXPECT_FLOAT_EQ(c[7], 3.0f);
    EXPECT_FLOAT_EQ(c[9], 8.0f);
    EXPECT_FLOAT_EQ(c[10], 8.0f);
    // The masking works on the wave's sums and leaves the shared entry at 5. If the entry itself
    // were zeroed, a later purchase could not bring the weight back.
    EXPECT_FLOAT_EQ((*f.weights)[4], 5.0f);

    // The same entry played again after fighter 4 was bought.
    f.S().gameObject().SetActive(false);
    // Ownership is looked up at activation, so the spawner is switched off and on around the
    // purchase. Weight 4 then counts again and the total becomes 8 + 5 = 13.
    Store::SetInt("damua4", 1);
    f.S().gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(c[5] - c[4], 5.0f);
    EXPECT_FLOAT_EQ(c[10], 13.0f);
}

TEST(MeteoriteWave, ADropKeepsItsTableWhenTheEntryPlaysAgainWithOtherWeights) {
    MeteorFixture f;
    *f.weights = {1, 1, 1, 5, 5, 5, 5, 2, 3};
    f.Start();
    f.S().Fire0();
    ASSERT_TRUE(f.S().NhanHang);
    Done_DestroyByContact& drop = *f.S().NhanHang;
    // Copies the numbers. A reference would follow the drop's table and the comparison at the end
    // would prove nothing.
    const std::vector<float> first = *drop.phantram_cong;
    EXPECT_FLOAT_EQ(first[10], 8.0f);

    // Played again after fighter 4 was bought: the wave's table changes, the drop's does not.
    f.S().gameObject().SetActive(false);
    Store::SetInt("damua4", 1);
    f.S().gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(f.S().xacxuat_congdon[10], 13.0f);
    EXPECT_EQ(*drop.phantram_cong, first);
}

TEST(MeteoriteWave, WaitsForGroupZeroAndKillsNeitherEndItNorCount) {
    MeteorFixture f;
    f.S().speedy = -0.05f;  // nothing leaves the screen
    f.Start();
    f.w.StepSeconds(10.0);
    ASSERT_FALSE(f.Dropped().empty());
    // At 10 s the shower is still running, so emptying the group now must not end the wave.
    f.KillAll();
    EXPECT_EQ(f.c->soLuongEnemy, 1000);
    EXPECT_TRUE(f.Dropped().empty());
    f.w.Step();
    EXPECT_TRUE(f.S().gameObject().activeInHierarchy());

    // 80 s in all, far beyond the shower's end. The slow rocks still in group 0 are what keeps the
    // wave open.
    f.w.StepSeconds(70.0);
    EXPECT_FALSE(f.Dropped().empty());
    EXPECT_TRUE(f.Container(0).activeSelf());
    EXPECT_FALSE(f.Container(1).activeSelf());
    EXPECT_EQ(f.c->soLuongEnemy, 1000);

    // With the shower over, clearing the group closes this container and opens the next. There is
    // no victory, because a wave is still to come.
    f.KillAll();
    f.w.Step(2);
    EXPECT_FALSE(f.Container(0).activeSelf());
    EXPECT_FALSE(f.S().gameObject().activeSelf());
    EXPECT_TRUE(f.Container(1).activeSelf());
    EXPECT_EQ(f.c->soLuongEnemy, 0);
    EXPECT_FALSE(f.Won());
    EXPECT_TRUE(f.w.LogContains("TaoThienThach--------------"));
}

TEST(MeteoriteWave, TheLevelsLastShowerEndsInVictory) {
    struct Case {
        TypePlay mode;
        int m;
        bool isEndLevel;  // false: an endless slot with nothing after it
    };
    // The endless row leaves isEndLevel false: having no container after it is enough to win.
    const Case cases[] = {{TypePlay::campaign, 7, true}, {TypePlay::testWave, 42, true}, {TypePlay::endless, 0, false}};
    for (const Case& k : cases) {
        MeteorFixture f(1);
        f.c->typePlay = k.mode;
        f.c->mandangchon = k.m;
        f.S().isEndLevel = k.isEndLevel;
        // With 100 s between drops at most one falls during the shower, so no crowded group delays
        // the end checked at 21.2 s.
        f.S().fireRate = 100.0f;
        f.Start();
        f.w.StepSeconds(21.2);
        EXPECT_TRUE(f.Won()) << static_cast<int>(k.mode);
        EXPECT_FALSE(f.c->Game_state);
        EXPECT_FALSE(f.Container(0).activeSelf());
    }
}

TEST(MeteoriteWave, TheLevelEndWaitsWhileTheFightIsNotRunning) {
    struct Case {
        bool running;
        int lives;
    };
    // Either condition alone holds the end back: a stopped fight with lives left, or a running one
    // with none.
    for (const Case& k : {Case{false, 2}, Case{true, 0}}) {
        MeteorFixture f(1);
        f.S().fireRate = 100.0f;
        f.Start();
        f.c->Game_state = k.running;
        f.c->mang = k.lives;
        // Well past the 21.2 s at which a running fight is already won. The wait is logged once,
        // not on every frame.
        f.w.StepSeconds(30.0);
        EXPECT_FALSE(f.Won());
        EXPECT_TRUE(f.Container(0).activeSelf());
        EXPECT_EQ(f.w.LogCount("waits for the fight"), 1);

        // The end is put off and not lost: with both conditions met again, a single step brings
        // the victory.
        f.c->Game_state = true;
        f.c->mang = 1;
        f.w.Step();
        EXPECT_TRUE(f.Won());
        EXPECT_FALSE(f.Container(0).activeSelf());
    }
}

TEST(MeteoriteWave, MissingTemplateIsReportedOnceAndDropsNothing) {
    MeteorFixture f;
    // Empties the rock slot, which this spawner uses because isRock is true. Several drop times
    // pass in the 5 s, yet there is one report.
    f.S().DoneEnemy[0] = nullptr;
    f.Start();
    f.w.StepSeconds(5.0);
    EXPECT_TRUE(f.Dropped().empty());
    EXPECT_EQ(f.w.LogCount("has no rock template"), 1);
}
