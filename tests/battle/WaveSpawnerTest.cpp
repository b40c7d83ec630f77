/*
 * Configures wave spawners, places their waves and checks what reaches the enemies and the
 * controller: counts, score, health, scale, fire and dive settings, drop weights, looks and
 * explosions. A spawner's fields are filled in before Place, which is when they are handed on; the
 * looks are read after a few more frames. Looks and Look build the shared tables that dress chosen
 * members. Egg waves take a longer path: the egg stores the chick's health, fire and movement
 * until a hit cracks it and the chick takes its place in the group.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WaveFixture.h"
#include "enemies/Enemyshoot1.h"
#include "enemies/FindAndFly2.h"
#include "common/EnemyVolleys.h"
#include "platform/bullets/BaseShot.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;
using testing_support::WaveFixture;

namespace {

// The table is held by shared pointer, so a test can keep its own handle and see whether placing
// changed the records.
std::shared_ptr<std::vector<Point_Instantiate>> Looks(std::vector<Point_Instantiate> records) {
    return std::make_shared<std::vector<Point_Instantiate>>(std::move(records));
}

// Entries of x and y pair up: x is the member within its group and y the group, so {0, 5} with {0,
// 0} names members 0 and 5 of group 0. The explosion number indexes both the spawner's Explosion
// and scaleExplosion lists.
Point_Instantiate Look(std::vector<int> x, std::vector<int> y, const std::string& skin, int explosion = 0) {
    Point_Instantiate p;
    p.animationName = "fly";
    p.mySkinName = skin;
    p.type_enemy = WaveFixture::Skeleton(skin + " data");
    p.x = std::move(x);
    p.y = std::move(y);
    p.TypeExplosion = explosion;
    return p;
}

}  // namespace

TEST(WaveSpawner, PlacesEachGroupsMembersAndCountsTheWave) {
    // placed is indexed by group up to kGroups, so it is padded with zeros. count is the sum of k
    // even where nothing is placed: 3 + 0 + 2 = 5.
    struct Case {
        std::vector<int> k;
        int extraChildren;
        std::vector<int> placed;  // per group
        int count;
    };
    const Case cases[] = {
        {{3, 0, 2}, 0, {3, 0, 2, 0, 0}, 5},
        {{4}, 0, {4, 0, 0, 0, 0}, 4},
        // A container with a fourth child counts the wave but places nothing.
        {{3, 0, 2}, 1, {0, 0, 0, 0, 0}, 5},
    };
    for (const Case& k : cases) {
        WaveFixture f;
        f.Level(2, k.extraChildren);
        EnemyLevel1_2& s = f.Spawner(0);
        s.k = k.k;
        s.score = 120;
        s.scale = 0.5f;
        // The wave number comes from this field, not from the container's position: Container(0)
        // reports wave 3 to the controller and to the label.
        s.sothutuWave = 3;
        f.Place(0);
        for (int g = 0; g < Done_GameController::kGroups; ++g) EXPECT_EQ(f.Members(g), k.placed[g]) << g;
        EXPECT_EQ(s.tongSo, k.count);
        EXPECT_EQ(f.c->soLuongEnemy, k.count);
        EXPECT_EQ(f.c->soHieuWave, 3);
        EXPECT_EQ(f.c->formParameterCampaign->txtWave->text(), "3");
        // Skips the case that places nothing, where group 0 has no member to look at.
        if (k.placed[0] > 0) {
            Done_DestroyByContact& e = f.Member(0, 0);
            EXPECT_EQ(e.scoreValue, 120);
            EXPECT_FLOAT_EQ(e.GetCurrentHealth(), 10.0f);
            EXPECT_FLOAT_EQ(e.transform().localScale().x, 0.5f * Done_GameController::ScaleAllEnemy);
            EXPECT_EQ(e.transform().position(), Done_GameController::positionOfGroupEachEnemy[0]);
            EXPECT_EQ(s.ListAllColor[0].listDone.size(), static_cast<size_t>(k.placed[0]));
        }
    }
}

TEST(WaveSpawner, ABossWaveHandsItsBodyOnlyTheDifficulty) {
    WaveFixture f;
    f.Level(1);
    EnemyLevel1_2& s = f.Spawner(0);
    s.k = {1};
    s.IsBossOnSpaw = true;
    s.dokhoBoss = 3;
    s.score = 140;
    // Look 0 with the chick prefab and scale 2 would replace the boss's explosion if the tables
    // applied to it; the checks below expect the template's own explosion and the unkillable
    // health, with difficulty and score handed over.
    s.instan = Looks({Look({0}, {0}, "red", 0)});
    s.Explosion = {f.chick};
    s.scaleExplosion = {2.0f};
    f.Place(0);
    Done_DestroyByContact& boss = f.Member(0, 0);
    EXPECT_EQ(boss.doKhoBoss, 3);
    EXPECT_EQ(boss.scoreValue, 140);
    EXPECT_FLOAT_EQ(boss.GetCurrentHealth(), Done_DestroyByContact::kUnkillable);
    EXPECT_EQ(boss.phatno.get(), f.explosion);
    EXPECT_EQ(f.c->soLuongEnemy, 1);
}

TEST(WaveSpawner, MissingSizesOrTemplatePlaceNothingAndSayWhy) {
    WaveFixture f;
    f.Level(2);
    // A marker value: if it is still 7 afterwards, the spawner gave up before it touched the
    // countdown.
    f.c->soLuongEnemy = 7;
    f.Spawner(0).k.clear();
    f.Place(0);
    EXPECT_EQ(f.AllMembers(), 0);
    EXPECT_EQ(f.c->soLuongEnemy, 7);
    EXPECT_TRUE(f.w.LogContains("Wave spawner of wave 1: no enemies per group"));

    EnemyLevel1_2& second = f.Spawner(1);
    // The group sizes are left in place here, so the missing template alone stops the wave. The
    // log counts waves from 1, hence wave 2 for Spawner(1).
    second.Done = nullptr;
    f.Place(1);
    EXPECT_EQ(f.AllMembers(), 0);
    EXPECT_TRUE(f.w.LogContains("Wave spawner of wave 2: no enemy template"));
}

TEST(WaveSpawner, DeactivationForgetsTheWaveSoAReusedSpawnerPlacesNothing) {
    WaveFixture f;
    f.Level(1);
    EnemyLevel1_2& s = f.Spawner(0);
    s.SoLuongType30 = 2;
    s.istrung = s.isfindPlayer = true;
    s.instan = Looks({Look({0}, {0}, "red")});
    f.Place(0);
    // Part 1 of a container carries the spawner. Switching it off clears sizes, looks and flags,
    // and with k empty a further placement stops at the missing sizes.
    f.Part(0, 1).SetActive(false);
    EXPECT_EQ(s.SoLuongType30, 0);
    EXPECT_FALSE(s.instan);
    EXPECT_TRUE(s.k.empty());
    EXPECT_FALSE(s.istrung);
    EXPECT_FALSE(s.isfindPlayer);
}

TEST(WaveSpawner, EggWaveHatchesChicksWithTheRestOfTheHealth) {
    WaveFixture f;
    f.StartFight();
    f.Level(2);
    EnemyLevel1_2& s = f.Spawner(0);
    s.k = {2};
    s.istrung = true;
    s.health = 30;
    s.HealthOfEgg = 10;
    s.instan = Looks({Look({0, 1}, {0, 0}, "red")});
    // instan dresses the eggs and saukhino the chicks that come out of them, both addressing the
    // same two members.
    s.saukhino = Looks({Look({0, 1}, {0, 0}, "default")});
    f.Place(0);
    Done_DestroyByContact& egg = f.Member(0, 0);
    EXPECT_TRUE(egg.isTrung);
    EXPECT_FLOAT_EQ(egg.GetCurrentHealth(), 10.0f);
    // The same name means different things on the two objects: the spawner's HealthOfEgg is the
    // shell's share, 10, while the member's holds what is left for the chick, 30 - 10 = 20.
    EXPECT_FLOAT_EQ(egg.HealthOfEgg, 20.0f);
    // The chick's look reaches the egg a few frames after placement, so it is read only now.
    f.w.Step(3);
    EXPECT_EQ(egg.sauKhiNo.mySkinName, "default");
    ASSERT_TRUE(egg.sauKhiNo.type_enemy);
    EXPECT_EQ(egg.sauKhiNo.type_enemy->name, "default data");

    // Its group waits above the screen, the egg has flown into view: the chick hatches where
    // the egg was, not at the egg's world position taken as a place in the group.
    f.c->groupenemy[0]->transform().SetPosition(Vector3(0.0f, 8.0f, 0.0f));
    egg.transform().SetPosition(Vector3(1.2f, 2.0f, 0.0f));
    // The hit equals the shell's whole health of 10 and cracks the egg; the hatching itself needs
    // some frames.
    egg.Vacham(10.0f);
    f.w.StepSeconds(0.5);
    ASSERT_EQ(f.Members(0), 2);
    Done_DestroyByContact* hatched = nullptr;
    for (int i = 0; i < 2; ++i)
        if (!f.Member(0, i).isTrung) hatched = &f.Member(0, i);
    ASSERT_TRUE(hatched);
    EXPECT_FLOAT_EQ(hatched->GetCurrentHealth(), 20.0f);
    // The chick replaces its egg one for one, so the countdown must stay at 2, or the wave could
    // end before the chicks are killed.
    EXPECT_EQ(f.c->soLuongEnemy, 2);
    EXPECT_NEAR(hatched->transform().position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(hatched->transform().position().y, 2.0f, 1e-4f);
}

// An egg flown on while it cracks. Parked above the screen by its release or carried down by
// a dive, it hatches where it was hit, within the ship's reach: out of view its chick would
// stand there for good once the dives stop. Shot as it comes in from the top edge, it hatches
// where it has flown to, in view.
TEST(WaveSpawner, AnEggMovedWhileItCracksHatchesInView) {
    struct Case {
        Vector3 hit, away, chick;
    };
    // The first two eggs are hit at y 0.5 and then moved to 6.6 and -8, so their chicks return to
    // 0.5. The third is hit at 5.8 and moved down to 4, where its chick stays.
    const Case cases[] = {
        {Vector3(0.0f, 0.5f, 0.0f), Vector3(2.0f, 6.6f, 0.0f), Vector3(0.0f, 0.5f, 0.0f)},
        {Vector3(0.0f, 0.5f, 0.0f), Vector3(0.5f, -8.0f, 0.0f), Vector3(0.0f, 0.5f, 0.0f)},
        {Vector3(1.0f, 5.8f, 0.0f), Vector3(1.0f, 4.0f, 0.0f), Vector3(1.0f, 4.0f, 0.0f)},
    };
    for (const Case& k : cases) {
        WaveFixture f;
        GameObject& eye = f.w.world().CreateObject("camera");
        eye.transform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        eye.AddComponent<Camera>();
        f.StartFight();
        f.Level(1);
        EnemyLevel1_2& s = f.Spawner(0);
        s.k = {1};
        s.istrung = true;
        s.health = 30;
        s.HealthOfEgg = 10;
        f.Place(0);
        f.c->groupenemy[0]->transform().SetPosition(Vector3(0.0f, 8.0f, 0.0f));
        Done_DestroyByContact& egg = f.Member(0, 0);
        egg.transform().SetPosition(k.hit);
        egg.Vacham(10.0f);
        // No frame runs between the hit and this move, so the chicks that return to the hit point
        // do so from a position remembered at the hit.
        egg.transform().SetPosition(k.away);
        f.w.StepSeconds(0.5);
        ASSERT_EQ(f.Members(0), 1) << k.away.y;
        const Done_DestroyByContact& chick = f.Member(0, 0);
        EXPECT_FALSE(chick.isTrung) << k.away.y;
        EXPECT_NEAR(chick.transform().position().x, k.chick.x, 1e-4f) << k.away.y;
        EXPECT_NEAR(chick.transform().position().y, k.chick.y, 1e-4f) << k.away.y;
    }
}

TEST(WaveSpawner, HandsEachFireKindToTheFireComponentOrStoresItForTheChick) {
    struct Case {
        bool egg;
        int isdanduoi;
    };
    // isdanduoi picks the kind of fire: 0 random, 1 homing, 2 n-way. Each kind is tried on a plain
    // enemy and on an egg.
    const Case cases[] = {{false, 0}, {false, 1}, {false, 2}, {true, 0}, {true, 1}, {true, 2}};
    for (const Case& k : cases) {
        // The callback fits the enemy template with fire and dive parts. The dive starts disabled,
        // so finding it enabled later proves that the spawner switched it on.
        WaveFixture f([](GameObject& enemy) {
            enemy.AddComponent<Enemyshoot1>();
            enemy.AddComponent<FindAndFly2>().SetEnabled(false);
            testing_support::AddVolleys(enemy);
        });
        f.Level(1);
        EnemyLevel1_2& s = f.Spawner(0);
        s.k = {1};
        s.istrung = k.egg;
        s.isdanduoi = k.isdanduoi;
        s.noSpriteBullet = 4;
        s.israndom = s.isall = true;
        s.max = 3;
        s.firerate = 2;
        // Two different counts show which one is used: homing fire takes _BulletNum, 9, and n-way
        // fire takes bulletnum, 6.
        s.bulletnum = 6;
        s._BulletNum = 9;
        s.isfindPlayer = true;
        s.typeOfFindPlayer = 2;
        s.timespace = 1.5f;
        f.Place(0);
        Done_DestroyByContact& e = f.Member(0, 0);
        Enemyshoot1& fire = *e.GetComponent<Enemyshoot1>();
        FindAndFly2& dive = *e.GetComponent<FindAndFly2>();
        const std::string what = (k.egg ? "egg " : "enemy ") + std::to_string(k.isdanduoi);
        EXPECT_EQ(fire.NoSpriteBullet, 4) << what;
        if (!k.egg) {
            EXPECT_EQ(fire.israndom, k.isdanduoi == 0) << what;
            EXPECT_EQ(fire.isDuoi, k.isdanduoi == 1) << what;
            EXPECT_EQ(fire.isNhieutia, k.isdanduoi == 2) << what;
            EXPECT_EQ(fire.HomingVolley()->activeSelf(), k.isdanduoi == 1) << what;
            EXPECT_EQ(fire.NwayVolley()->activeSelf(), k.isdanduoi == 2) << what;
            if (k.isdanduoi == 1) {
                EXPECT_EQ(fire.homingShot->bulletNum, 9) << what;
            }
            if (k.isdanduoi == 2) {
                EXPECT_EQ(fire.nwayShot->bulletNum, 6) << what;
            }
            EXPECT_TRUE(dive.enabled()) << what;
            EXPECT_FALSE(dive.isfindEndless || dive.isup) << what << ": move kind 2";
            EXPECT_FLOAT_EQ(dive.timespace, 1.5f) << what;
            EXPECT_FALSE(e.isGaduoi) << what;
        } else {
            // The egg itself never fires; the chick gets what was stored.
            EXPECT_FALSE(fire.israndom || fire.isall || fire.isDuoi || fire.isNhieutia) << what;
            EXPECT_EQ(e.kieugacon, k.isdanduoi) << what;
            EXPECT_EQ(e.israndom, k.isdanduoi == 0) << what;
            // An egg stores just the count its fire kind needs: kind 1 keeps 9, kind 2 keeps 6,
            // kind 0 neither. The other field stays 0.
            EXPECT_EQ(e._BulletNum, k.isdanduoi == 1 ? 9 : 0) << what;
            EXPECT_EQ(e.bulletnum, k.isdanduoi == 2 ? 6 : 0) << what;
            // The dive must not start on the egg; its kind 2 and its 1.5 s wait in the egg's
            // fields instead.
            EXPECT_FALSE(dive.enabled()) << what;
            EXPECT_TRUE(e.isGaduoi) << what;
            EXPECT_EQ(e.typeMove, 2) << what;
            EXPECT_FLOAT_EQ(e.times, 1.5f) << what;
        }
    }
}

TEST(WaveSpawner, WeaponChangesDropOnlyForOwnedFightersAndTheEntryKeepsItsWeights) {
    WaveFixture f;
    f.Level(2);
    auto entryWeights = std::make_shared<std::array<float, 9>>(std::array<float, 9>{1, 1, 1, 2, 2, 2, 2, 3, 4});
    f.Spawner(0).xaxsuat_raqua = entryWeights;
    EnemyLevel1_2& first = f.Place(0);
    // Running sums of the nine weights, starting from 0 and with the total repeated at the end.
    // Weights 3 to 6 belong to the fighters of those numbers and count as 0 while unowned: 0, 1,
    // 2, 3, then four times 3 unchanged, then 3 + 3 = 6 and 6 + 4 = 10.
    const std::vector<float> masked = {0, 1, 2, 3, 3, 3, 3, 3, 6, 10, 10};
    EXPECT_EQ(*first.xacxuat_congdon, masked);
    // The mask goes into a separate list. Zeroing the entry's own weights would lose fighter 4's
    // weight of 2 before the later purchase can bring it back.
    EXPECT_EQ(*entryWeights, (std::array<float, 9>{1, 1, 1, 2, 2, 2, 2, 3, 4}));
    // Members share the spawner's list rather than holding copies, so changing it in place would
    // reach them too.
    EXPECT_EQ(f.Member(0, 0).phantram_cong.get(), first.xacxuat_congdon.get());

    // Fighter 4 bought: the same entry played again offers it.
    Store::SetInt("damua4", 1);
    f.Spawner(1).xaxsuat_raqua = entryWeights;
    EnemyLevel1_2& again = f.Place(1);
    // Owning fighter 4 adds its weight of 2 after the fourth sum, 3 + 2 = 5, and lifts the sums
    // behind it by the same amount: 8 and 12 instead of 6 and 10.
    const std::vector<float> withFour = {0, 1, 2, 3, 3, 5, 5, 5, 8, 12, 12};
    EXPECT_EQ(*again.xacxuat_congdon, withFour);
    EXPECT_EQ(*first.xacxuat_congdon, masked);
}

TEST(WaveSpawner, WavesOneAndSixLiftThePowerUpLimit) {
    for (auto [wave, lifted] : {std::pair{1, true}, {2, false}, {5, false}, {6, true}}) {
        WaveFixture f;
        f.Level(1);
        // Starts out limited, so a false reading can only come from the placement. Waves 1 and 6
        // clear the flag; 2 and 5 leave it.
        f.c->isHanCheRaP = true;
        f.Spawner(0).sothutuWave = wave;
        f.Place(0);
        EXPECT_EQ(f.c->isHanCheRaP, !lifted) << wave;
    }
}

TEST(WaveSpawner, LooksDressTheNamedMembersAndGiveThemTheirExplosion) {
    WaveFixture f;
    f.Level(1);
    GameObject& big = f.Template(f.explosion->transform().parent()->gameObject(), "big boom");
    EnemyLevel1_2& s = f.Spawner(0);
    s.k = {2, 1};
    s.Explosion = {f.explosion, &big};
    s.scaleExplosion = {0.5f, 2.0f};
    // Member 5 of group 0 does not exist: it is skipped with a log line.
    s.instan = Looks({Look({0, 5}, {0, 0}, "red", 1), Look({0}, {1}, "default", 0)});
    f.Place(0);
    // Skins, animations and skeleton data are put on over the next frames, not during Place.
    f.w.Step(4);

    SkeletonAnimation& dressed = *f.Member(0, 0).transform().GetChild(0)->gameObject().GetComponent<SkeletonAnimation>();
    EXPECT_EQ(dressed.skeleton().skinName(), "red");
    EXPECT_EQ(dressed.AnimationName(), "fly");
    EXPECT_EQ(dressed.skeletonData->name, "red data");
    SkeletonAnimation& plain = *f.Member(0, 1).transform().GetChild(0)->gameObject().GetComponent<SkeletonAnimation>();
    EXPECT_EQ(plain.AnimationName(), "idle");
    EXPECT_TRUE(f.w.LogContains("xx number of enemy each group > or = number listgroup yy"));

    // Explosion number 1 selects the second entries, the big one at scale 2. Member 1 has no look
    // and keeps the template's explosion.
    EXPECT_EQ(f.Member(0, 0).phatno.get(), &big);
    EXPECT_FLOAT_EQ(f.Member(0, 0).ScaleExplosion, 2.0f);
    EXPECT_EQ(f.Member(0, 1).phatno.get(), f.explosion);
    EXPECT_FLOAT_EQ(f.Member(1, 0).ScaleExplosion, 0.5f);
    EXPECT_EQ(s.SetExplosionToEnemy.at({0, 0}).get(), &f.Member(0, 0));
    // The keys run group first, the reverse of a look's x and y: {0, 1} is the undressed second
    // member of group 0, not member 0 of group 1.
    EXPECT_EQ(s.SetExplosionToEnemy.count({0, 1}), 0u);
}

TEST(WaveSpawner, LooksBeyondTheExplosionGridAreLoggedAndKeepTheirExplosion) {
    WaveFixture f;
    f.Level(1);
    EnemyLevel1_2& s = f.Spawner(0);
    s.k = {1};
    GameObject& other = f.Template(f.explosion->transform().parent()->gameObject(), "other boom");
    s.Explosion = {&other};
    s.scaleExplosion = {3.0f};
    // Fills the grid's rows with records that name no member, so the one real look lands just past
    // the end. It is logged, and its member keeps the template's explosion.
    std::vector<Point_Instantiate> records(EnemyLevel1_2::kExplosionGrid, Look({}, {}, "red"));
    records.push_back(Look({0}, {0}, "red"));
    s.instan = Looks(records);
    f.Place(0);
    EXPECT_TRUE(f.w.LogContains("Wave spawner of wave 1: its looks go beyond 100 records of 100 members"));
    EXPECT_EQ(f.Member(0, 0).phatno.get(), f.explosion);
}

TEST(WaveSpawner, FormationThirtyGivesItsLargeEnemiesTheFirstLookAndABarWithoutTouchingTheTable) {
    WaveFixture f;
    f.Level(1);
    EnemyLevel1_2& s = f.Spawner(0);
    GameObject& other = f.Template(f.explosion->transform().parent()->gameObject(), "other boom");
    s.k = {4};
    // Covers the whole group of four, so each member counts as a large one.
    s.SoLuongType30 = 4;
    s.kieuquydao = 30;
    s.Explosion = {&other};
    s.scaleExplosion = {3.0f};
    // The first look names member 0 alone and the second a group that has no enemies, yet the four
    // members must all come out red.
    auto table = Looks({Look({0}, {0}, "red"), Look({0}, {1}, "default")});
    s.instan = table;
    f.Place(0);
    f.w.Step(10);
    ASSERT_EQ(f.Members(0), 4);
    for (int i = 0; i < 4; ++i) {
        Done_DestroyByContact& e = f.Member(0, i);
        EXPECT_EQ(e.transform().GetChild(0)->gameObject().GetComponent<SkeletonAnimation>()->skeleton().skinName(),
                  "red")
            << i;
        EXPECT_FLOAT_EQ(e.GetComponent<CircleCollider2D>()->radius(), 0.6f) << i;
        // The spawner's own explosion list is not applied to these enemies, although look 0 points
        // at its first entry.
        EXPECT_EQ(e.phatno.get(), f.explosion) << i;
    }
    // The shared look record is the table's: a later wave of the same kind starts from it.
    EXPECT_EQ((*table)[0].x, std::vector<int>{0});
    // Dressing four members must not write their numbers into the shared record, which still names
    // just member 0 of group 0.
    EXPECT_EQ((*table)[0].y, std::vector<int>{0});
}
