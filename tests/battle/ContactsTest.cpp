/*
 * Checks what happens when ships, enemies, bosses, pickups and beams meet: drops, shields, deaths,
 * health bars and pauses in fire. Each test builds a fresh battle world, usually starts a fight,
 * spawns an enemy or pickup from the scene's own templates and then calls the contact methods
 * directly or steps the world. The controller's enemy count, soLuongEnemy, matters in many of
 * them, because the ship can die only while it is above 0 and a kill lowers it. Static state such
 * as isDie outlives a world, so the tests that use it reset it themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "BattleFixture.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_DestroyByContact1.h"
#include "battle/GivePresentToIntroduce.h"
#include "battle/MoveInLine.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/BaseBoss.h"
#include "enemies/Enemyshoot1.h"
#include "bosses/BulleBoss13.h"
#include "bosses/Infomation_of_boss.h"
#include "bosses/MiniBoss1.h"
#include "foundation/ObjectPool.h"
#include "platform/bullets/NwayShot.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// Skips copies the pool has handed out, so a spawned object of the same name is not taken for the
// template. Gives null when nothing matches.
GameObject* Template(BattleFixture& f, const std::string& name) {
    for (auto& o : f.w->objects())
        if (o->name() == name && !ObjectPool::IsSpawned(o.get())) return o.get();
    return nullptr;
}

Done_DestroyByContact* SpawnEnemy(BattleFixture& f) {
    GameObject* t = Template(f, "chickenDone");
    return t ? ObjectPool::Spawn(t, Vector3(0, 2, 0))->GetComponent<Done_DestroyByContact>() : nullptr;
}

void PlaceShip(BattleFixture& f, const Vector3& at) {
    f.c->player->transform().SetPosition(at);
    // Passes the new position to physics at once instead of leaving it for a later step.
    Physics2D::SyncTransforms();
}

CircleCollider2D& Trigger(GameObject& o, float radius) {
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    return circle;
}

// Active pickups with `tag` under the container of drops.
int Dropped(BattleFixture& f, std::string_view tag) {
    int n = 0;
    Transform& box = *f.c->ParentOfBuletEnemy;
    for (int i = 0; i < box.childCount(); ++i) {
        GameObject& o = box.GetChild(i)->gameObject();
        if (o.activeSelf() && o.CompareTag(tag)) ++n;
    }
    return n;
}

// Turns nine weights into running sums with a leading 0, so kind k owns the span from entry k to
// entry k + 1. The weights 10, 10, 10, 0, 0, 0, 0, 2.5, 7.5 become 0, 10, 20, 30, 30, 30, 30, 30,
// 32.5, 40, and the last entry repeats the total, which leaves a span of no width at the end.
std::shared_ptr<const std::vector<float>> Cumulative(const std::array<float, 9>& w) {
    auto c = std::make_shared<std::vector<float>>(11, 0.0f);
    for (int i = 0; i < 9; ++i) (*c)[i + 1] = (*c)[i] + w[i];
    (*c)[10] = (*c)[9];
    return c;
}

}  // namespace

TEST(ContactsTest, DropKindsFollowTheirWeights) {
    BattleFixture f;
    Done_DestroyByContact* e = SpawnEnemy(f);
    ASSERT_NE(e, nullptr);
    const auto table = Cumulative({10, 10, 10, 0, 0, 0, 0, 2.5f, 7.5f});
    std::array<int, 11> counts{};
    const int rolls = 16000;
    for (int i = 0; i < rolls; ++i) {
        e->Translate_Present(table, 100.0f);
        ++counts[e->type_of_present];
    }
    // The weights add up to 40, so 10 gives 10 / 40 = 0.25, 2.5 gives 1 / 16 and 7.5 gives 3 / 16.
    const std::array<double, 9> expected{0.25, 0.25, 0.25, 0, 0, 0, 0, 1.0 / 16, 3.0 / 16};
    // At 16000 rolls the standard deviation of a 0.25 share is about 0.0034, so the tolerance of
    // 0.015 leaves more than four of them.
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(counts[k] / double(rolls), expected[k], 0.015) << "kind " << k;

    // The same table with a second argument of 0 must give no drop, whatever the weights say.
    e->Translate_Present(table, 0.0f);
    EXPECT_EQ(e->type_of_present, Done_DestroyByContact::kNoDrop);
}

TEST(ContactsTest, SpikeAnglesAndNoSpikesBelowOne) {
    BattleFixture f;
    Done_DestroyByContact* e = SpawnEnemy(f);
    ASSERT_NE(e, nullptr);
    auto shot = [&] {
        // Finds the spike shot by child positions 0, 3, 0, 0 below the enemy, so reordering the
        // template's children breaks this lookup.
        return e->transform().GetChild(0)->GetChild(3)->GetChild(0)->GetChild(0)->gameObject().GetComponent<NwayShot>();
    };
    // The angle is a full turn divided by the count, in whole degrees: 360 / 8 = 45, and 360 / 7 =
    // 51.4 becomes 51.
    for (auto [count, angle] : {std::pair{8, 45.0f}, {7, 51.0f}}) {
        e->CaidatBantoa(true, count);
        EXPECT_EQ(shot()->wayNum, count);
        EXPECT_FLOAT_EQ(shot()->betweenAngle, angle);
    }
    e->CaidatBantoa(true, 0);
    EXPECT_FALSE(e->isnhim);
    EXPECT_TRUE(f.w.LogContains("fires none"));
}

TEST(ContactsTest, CoinCapDependsOnNewestLevel) {
    BattleFixture f;
    Done_DestroyByContact* e = SpawnEnemy(f);
    ASSERT_NE(e, nullptr);
    f.StartFight();
    f.c->soLuongEnemy = 5;
    // This stays at 9 in both rounds, so the different caps can only come from the stored
    // level_name.
    f.c->mandangchon = 9;
    for (auto [stored, cap] : {std::pair{9, 280}, {20, 150}}) {
        Store::SetInt("level_name", stored);
        // Each round needs a new enemy, because the hit below takes the last point of health.
        e = SpawnEnemy(f);
        e->SetCurrentHealth(1);
        e->Vacham(1);
        EXPECT_EQ(e->tienGioiHan, cap);
    }
}

TEST(ContactsTest, DropFallsAtItsSpeedAndLivesElevenOverSpeed) {
    BattleFixture f;
    GameObject* t = Template(f, "pow pickup");
    ASSERT_NE(t, nullptr);
    GameObject* drop = ObjectPool::Spawn(t, Vector3(0, 3, 0));
    // Without the pull towards the ship, only the drop's own speed moves it.
    drop->GetComponent<MoveInLine>()->isMoveToPlayer = false;
    drop->GetComponent<MoveInLine>()->ControlSpeed(0, -0.7f);
    // 11 / 0.7 = 15.714 seconds.
    EXPECT_NEAR(drop->GetComponent<DestroyAfterTime>()->OldTimeToLive, 15.714f, 0.01f);
    const float y0 = drop->transform().localPosition().y;
    f.w.StepSeconds(1.0);
    // The drop covers 1.15 times its set speed in a second: 0.7 * 1.15 = 0.805.
    EXPECT_NEAR(y0 - drop->transform().localPosition().y, 0.805f, 0.02f);
}

TEST(ContactsTest, ShieldPickupContactRestartsTheShortShield) {
    BattleFixture f;
    f.StartFight();
    PlaceShip(f, Vector3(0, -3, 0));
    Done_DestroyByContact1& ship = *f.c->doneDestroyByContactPlayer;
    ship.vodich();
    // Uses up part of the first shield, so that a restart can be told from a shield that merely
    // runs on.
    f.w.StepSeconds(3.0);
    GameObject& pickup = f.w.Create("shield pickup");
    pickup.SetTag("battu");
    Trigger(pickup, 0.3f);
    pickup.transform().SetPosition(Vector3(0, -3, 0));
    f.w.Step(2);
    EXPECT_EQ(f.w->FindActiveObject("shield pickup"), nullptr) << "the pickup is taken";
    // Together with the next wait this puts the shield's end between 4.5 and 5.5 seconds after the
    // contact, however long it had already been on.
    f.w.StepSeconds(4.5);
    EXPECT_TRUE(ship.battu->activeSelf());
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(ship.battu->activeSelf());
}

TEST(ContactsTest, PickupTouchedByTwoShipCollidersCountsOnce) {
    BattleFixture f;
    f.StartFight(0, 1);
    PlaceShip(f, Vector3(0, -3, 0));
    // The bubble's box and the ship's circle both touch the pickup in the same step.
    f.c->doneDestroyByContactPlayer->battu->SetActive(true);
    GameObject* drop = ObjectPool::Spawn(Template(f, "congdan pickup"), Vector3(0, -3, 0));
    f.w.Step(2);
    // One count takes the level from 1 to 2; counting both contacts would give 3.
    EXPECT_EQ(f.c->dan, 2);
    EXPECT_FALSE(drop->activeSelf());
}

TEST(ContactsTest, LightningKillsOnlyAShipOnTheBeamWhileTheWaveCounts) {
    struct Case {
        const char* name;
        Vector3 ship;
        bool shielded;
        int waveCount;
        bool harmful;
        bool dies;
    };
    const Case cases[] = {
        {"on the beam", {0, 0, 0}, false, 3, true, true},
        {"beside the beam", {0, 1, 0}, false, 3, true, false},
        {"shielded", {0, 0, 0}, true, 3, true, false},
        {"between waves", {0, 0, 0}, false, 0, true, false},
        {"disarmed beam", {0, 0, 0}, false, 3, false, false},
    };
    constexpr int kShipLayer = 8;
    for (const Case& k : cases) {
        BattleFixture f;
        f.StartFight();
        // The flag is static and would otherwise carry a death from an earlier test into this
        // case.
        Done_DestroyByContact::isDie = false;
        f.c->player->SetLayer(kShipLayer);
        PlaceShip(f, k.ship);
        f.c->soLuongEnemy = k.waveCount;
        if (k.shielded) f.c->doneDestroyByContactPlayer->vodich();
        Done_DestroyByContact* a = SpawnEnemy(f);
        Done_DestroyByContact* b = SpawnEnemy(f);
        // The two enemies stand at x = -2 and x = 2 with y = 0, so the beam between them crosses a
        // ship at the origin and misses one at y = 1.
        a->transform().SetPosition(Vector3(-2, 0, 0));
        b->transform().SetPosition(Vector3(2, 0, 0));
        // The mask has one bit per layer. Bit 8 matches the ship's layer, while bit 9 gives a beam
        // that cannot find the ship.
        a->colliderMaskPlayer = k.harmful ? 1u << kShipLayer : 1u << 9;
        a->Target = &b->gameObject();
        a->SetElectric(2);
        f.w.Step(2);
        EXPECT_EQ(Done_DestroyByContact::isDie, k.dies) << k.name;
        Done_DestroyByContact::isDie = false;
    }
}

TEST(ContactsTest, MagnetPullsFromFourUnitsAtFivePerSecond) {
    for (auto [distance, pulled] : {std::pair{4.0f, true}, {4.5f, false}}) {
        BattleFixture f;
        f.StartFight();
        PlaceShip(f, Vector3(0, -3, 0));
        GameObject* drop = ObjectPool::Spawn(Template(f, "congdan pickup"), Vector3(distance, -3, 0));
        // Stops the drop's own motion, so any shift measured below comes from the pull alone.
        drop->GetComponent<MoveInLine>()->ControlSpeed(0, 0);
        f.w.StepSeconds(0.2);
        const float moved = distance - drop->transform().position().x;
        // A pull of 5 units per second over 0.2 s moves the drop 1 unit; from 4.5 units away it
        // must stay put.
        EXPECT_NEAR(moved, pulled ? 1.0f : 0.0f, 0.05f) << distance;
    }
}

TEST(ContactsTest, DropCooldownAndOnePowerUpPerStretch) {
    BattleFixture f;
    f.StartFight(0, 1);
    // Keeps the ship 20 units to the side, far outside the pull's 4 units, so that it does not
    // collect the drops being counted.
    PlaceShip(f, Vector3(20, -3, 0));
    f.c->soLuongEnemy = 10;
    f.c->SoGiayDemDeRaQua = 4.0f;
    // Forces the drop kind before the death, so that the random choice plays no part in the
    // result.
    auto kill = [&](int kind) {
        Done_DestroyByContact* e = SpawnEnemy(f);
        e->type_of_present = kind;
        e->SetCurrentHealth(0);
        e->No();
    };
    kill(8);
    kill(8);
    EXPECT_EQ(Dropped(f, "congdan"), 1) << "the second kill falls in the cooldown";
    // Waits just longer than the cooldown of 4 seconds set above.
    f.w.StepSeconds(4.1);
    kill(7);
    EXPECT_EQ(Dropped(f, "congdan"), 1);
    EXPECT_EQ(Dropped(f, "pow"), 1) << "the cooldown has ended";
    f.w.StepSeconds(4.1);
    kill(7);
    EXPECT_EQ(Dropped(f, "pow"), 1) << "one power-up per stretch";
    EXPECT_FALSE(f.c->isDangRaQua) << "a held-back power-up starts no cooldown";
    // Follows the held-back power-up without a wait, so it can drop only if no cooldown was
    // started.
    kill(8);
    EXPECT_EQ(Dropped(f, "congdan"), 2);
    f.w.StepSeconds(4.1);
    // Uses the controller's own value for the flown fighter's kind, after the cooldown has run
    // out, so the cooldown cannot be what holds the drop back.
    kill(f.c->loaibaybay);
    EXPECT_EQ(Dropped(f, "type0"), 0) << "the fighter being flown never drops";
}

TEST(ContactsTest, WaveStartGiftsFollowBulletMinimumAndIntroduceOnce) {
    struct Case {
        const char* name;
        int level;
        int wave;
        int dan;
        int bulletPickups;
        int introductions;
        int powerPickups;
    };
    // The scene's minimum for wave 3 is 2; levels 31..40 add 1; level 4's wave 3 introduces fighter 3.
    const Case cases[] = {
        {"below the raised minimum", 35, 3, 2, 1, 0, 0},
        {"at the raised minimum", 35, 3, 3, 0, 0, 0},
        {"wave beyond the table", 35, 11, 1, 0, 0, 0},
        {"first play's first wave", 2, 1, 5, 0, 0, 1},
        {"fighter introduction", 4, 3, 5, 0, 1, 0},
    };
    for (const Case& k : cases) {
        BattleFixture f;
        f.StartFight(0, k.dan);
        PlaceShip(f, Vector3(20, -3, 0));
        f.c->typePlay = TypePlay::campaign;
        // The controller's index starts at 0, so level 35 is stored as 34.
        f.c->mandangchon = k.level - 1;
        f.c->soHieuWave = k.wave;
        GivePresentToIntroduce& gifts = *GivePresentToIntroduce::Current;
        // The second call shows which gifts repeat: bullet and power pickups come again, hence the
        // factor 2 below, but a fighter is introduced once.
        gifts.Spaw();
        gifts.Spaw();
        f.w.StepSeconds(0.2);
        EXPECT_EQ(Dropped(f, "congdan"), 2 * k.bulletPickups) << k.name;
        EXPECT_EQ(Dropped(f, "type3"), k.introductions) << k.name;
        EXPECT_EQ(Dropped(f, "pow"), 2 * k.powerPickups) << k.name;
        // Introducing fighter 3 raises its damage factor to 1.6; without an introduction it stays
        // at 1.
        EXPECT_FLOAT_EQ(gifts.DameGivePresentToIntroduce[3], k.introductions ? 1.6f : 1.0f) << k.name;
    }
}

TEST(ContactsTest, ShipDiesOnlyWhileTheWaveCountsAndOnce) {
    BattleFixture f;
    f.StartFight();
    Done_DestroyByContact::isDie = false;
    Done_DestroyByContact* a = SpawnEnemy(f);
    Done_DestroyByContact* b = SpawnEnemy(f);
    auto& shipCollider = *f.c->player->GetComponent<Collider2D>();
    // With no enemies counted, the same contact that kills the ship further down must do nothing.
    f.c->soLuongEnemy = 0;
    a->PlayerDie(shipCollider);
    EXPECT_FALSE(Done_DestroyByContact::isDie);
    f.c->soLuongEnemy = 3;
    f.c->player_die->Stop();
    // Two enemies report the same ship in a row, as can happen when both touch it in one frame.
    a->PlayerDie(shipCollider);
    b->PlayerDie(shipCollider);
    EXPECT_TRUE(Done_DestroyByContact::isDie);
    Done_DestroyByContact::isDie = false;
}

TEST(ContactsTest, TwoHitsInOneFrameKillOnce) {
    BattleFixture f;
    f.StartFight();
    f.c->soLuongEnemy = 5;
    Done_DestroyByContact* e = SpawnEnemy(f);
    // Health of 30 against hits of 10 makes the third hit the deadly one.
    e->Translate_heart(30, 0, false);
    for (int i = 0; i < 3; ++i) e->Vacham(10);
    EXPECT_EQ(f.c->soLuongEnemy, 4);
    // The enemy is already dead, so a further hit must not take another one off the count.
    e->Vacham(10);
    EXPECT_EQ(f.c->soLuongEnemy, 4);
}

TEST(ContactsTest, BossHealthLinksItsBarAndAddsToTheBossTotal) {
    BattleFixture f;
    f.StartFight();
    Done_DestroyByContact* e = SpawnEnemy(f);
    // The bar sits two levels below the holder, and the checks on hiding and showing look at the
    // holder, not at the bar itself.
    GameObject& holder = f.w.Create("heart holder");
    GameObject& frame = f.w.Create("heart frame", &holder.transform());
    auto& bar = f.w.Create("heart", &frame.transform()).AddComponent<Controler_heart_image>();
    GameObject& shield = f.w.Create("boss shield");
    e->controler_heart = &bar;
    e->shieldInstant = &shield;
    // Read before the health is set, because the boss's health is added to whatever total the
    // scene already has.
    const float before = f.c->TongMauBoss;
    // Puts the boss into its untouchable state first, so that SetHealthToBoss has a hidden bar to
    // show and a shield to switch off.
    e->CanNotTakeDameOnBoss();
    EXPECT_FALSE(holder.activeSelf());
    e->SetHealthToBoss(200);
    EXPECT_EQ(bar.done.get(), e);
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_FALSE(shield.activeSelf());
    EXPECT_FLOAT_EQ(f.c->TongMauBoss, before + 200);
    e->Vacham(50);
    // (200 - 50) / 200 = 0.75.
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.75f);
}

TEST(ContactsTest, SpecialBossDeathsHandOverToTheMiniBoss) {
    // What the ring boss shows after the death: its stage, whether the split into halves was
    // made, which half split, and how many single parts are gone (part `part` hidden).
    struct Case {
        SpecialBoss kind;
        int part;
        int status;
        bool splitIntoHalves;
        bool halfSplit;
        int partsGone;
        bool removed;
    };
    const Case cases[] = {
        {SpecialBoss::none, 0, 0, false, false, 0, true},
        {SpecialBoss::MiniBoss1, 0, 2, true, false, 0, false},
        {SpecialBoss::MiniBoss1Tachdoi, 1, 0, false, true, 0, false},
        {SpecialBoss::MiniBoss1Tach4, 3, 0, false, false, 1, false},
        {SpecialBoss::ChildrMiniBoss3, 2, 0, false, false, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        BattleFixture f;
        f.StartFight();
        f.c->soLuongEnemy = 5;
        GameObject& ring = f.w.Create("mini boss");
        auto& boss = ring.AddComponent<MiniBoss1>();
        // All four slots are filled, since the part numbers in the cases run from 0 to 3 and the
        // checks read the slot of the case's part.
        for (int i = 0; i < 4; ++i) boss.FourBoss[static_cast<size_t>(i)] = &f.w.Create("part", &ring.transform());
        Done_DestroyByContact* e = SpawnEnemy(f);
        e->isPaticalOnEnemy = true;
        e->specialBoss = k.kind;
        e->NoMiniBoss1Part = k.part;
        e->miniBoss1 = &boss;
        e->SetHealthToBoss(10);
        // The hit equals the full health, so each case goes through the death branch for its kind.
        e->Vacham(10);
        EXPECT_EQ(boss.Status, k.status);
        EXPECT_EQ(boss.Start_status2, k.splitIntoHalves);
        // Part 1 reports its split in isSet1; the other parts are checked against isSet2, which
        // must stay unset.
        EXPECT_EQ(k.part == 1 ? boss.isSet1 : boss.isSet2, k.halfSplit);
        // The counter starts at 0 and goes down by one for each part lost, so one lost part reads
        // -1.
        EXPECT_EQ(boss.CountBossRun, -k.partsGone);
        EXPECT_EQ(!boss.FourBoss[static_cast<size_t>(k.part)]->activeSelf(), k.partsGone > 0);
        EXPECT_EQ(!e->gameObject().activeSelf(), k.removed);
        // Only the plain boss leaves the field and lowers the count from 5 to 4. The other kinds
        // pass the fight on to the ring boss and stay counted.
        EXPECT_EQ(f.c->soLuongEnemy, k.removed ? 4 : 5);
    }
}

TEST(ContactsTest, UndyingBossBulletEndsItsLifeInsteadOfLeaving) {
    for (bool boss : {true, false}) {
        SCOPED_TRACE(boss);
        BattleFixture f;
        f.StartFight();
        f.c->soLuongEnemy = 5;
        Done_DestroyByContact* e = SpawnEnemy(f);
        auto& bullet = e->gameObject().AddComponent<BulleBoss13>();
        // Differs from TimeToDisable, so the check below can tell that the death copied this value
        // over the remaining 1.
        bullet.Wait1 = 6;
        bullet.TimeToDisable = 1;
        e->isPaticalOnEnemy = boss;
        // With this off, running out of health must not remove the object, whether or not it is
        // marked as a boss.
        e->isCanBeDead = false;
        e->Translate_heart(10, 0, false);
        e->Vacham(10);
        EXPECT_FLOAT_EQ(bullet.TimeToDisable, 6);
        EXPECT_TRUE(e->gameObject().activeSelf());
    }
}

TEST(ContactsTest, BossGivesItsGemRollOnlyInEndless) {
    for (TypePlay mode : {TypePlay::endless, TypePlay::campaign}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BattleFixture f;
        f.StartFight();
        f.c->soLuongEnemy = 5;
        f.c->soHieuWave = 7;
        Done_DestroyByContact* e = SpawnEnemy(f);
        auto& info = e->gameObject().AddComponent<Infomation_of_boss>();
        e->isPaticalOnEnemy = true;
        f.c->typePlay = mode;
        e->SetHealthToBoss(10);
        e->Vacham(10);
        // The wave number 7 set above reaches the boss's information only in endless mode; in a
        // campaign it keeps its initial 0.
        EXPECT_EQ(info.WaveEndLess, mode == TypePlay::endless ? 7 : 0);
    }
}

TEST(ContactsTest, PauseFireSilencesForFiveSecondsThenRestores) {
    BattleFixture f;
    f.StartFight();
    Done_DestroyByContact* e = SpawnEnemy(f);
    // Uses the enemy's own shooter when it has one and adds one otherwise, so the test does not
    // depend on how the template is equipped.
    Enemyshoot1* fire = e->enemyshoot ? e->enemyshoot.get() : &e->gameObject().AddComponent<Enemyshoot1>();
    e->enemyshoot = fire;
    // Two modes on and two off, so the end of the pause must bring back the saved values and not
    // simply switch everything on.
    fire->israndom = fire->isDuoi = true;
    fire->isall = fire->isNhieutia = false;
    e->PauseFireShoot();
    // The call itself changes nothing yet; the modes go off within the next two steps.
    EXPECT_TRUE(fire->israndom);
    f.w.Step(2);
    EXPECT_FALSE(fire->israndom || fire->isDuoi || fire->isall || fire->isNhieutia);
    // Still silent after 4.5 seconds and firing again one second later, which places the end of
    // the pause around 5 seconds.
    f.w.StepSeconds(4.5);
    EXPECT_FALSE(fire->israndom);
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(fire->israndom && fire->isDuoi);
    EXPECT_FALSE(fire->isall || fire->isNhieutia);

    auto& boss = e->gameObject().AddComponent<BaseBoss>();
    // With the shooter removed, the pause has to go through the boss interface instead.
    e->enemyshoot = nullptr;
    e->bossInterface = &boss;
    e->PauseFireShoot();
    EXPECT_TRUE(boss.isStop);
}
