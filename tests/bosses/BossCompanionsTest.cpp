/*
 * Checks the parts that accompany a boss fight: the theme music, pickup drops, the endless gem
 * roll, random moves, a falling bullet and the health bar. The tests attach the parts to a boss
 * made by BossFixture, and Spawn starts the fight; switching the boss off ends it.
 * CompanionFixture adds the drop component with one pickup pool per fighter, so drops can be told
 * apart. Effects are read after stepping time, from the controller, the store, the pools or the
 * components themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "BossFixture.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/Infomation_of_boss.h"
#include "bosses/MoveRandomBoss.h"
#include "bosses/danduoi.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using testing_support::BossFixture;

namespace {

// A boss carrying the companion, with pickup templates of its own for fighters 0..6.
struct CompanionFixture : BossFixture {
    // Indexed by fighter number, in the same order as info->type, so Dropped(n) counts the pickups
    // of fighter n.
    std::vector<GameObject*> pickups;
    BaseBoss* boss = nullptr;
    Infomation_of_boss* info = nullptr;

    explicit CompanionFixture(bool mini = false) {
        boss = &MakeBoss<BaseBoss>({Row(100.0f)});
        info = &boss->gameObject().AddComponent<Infomation_of_boss>();
        info->isMiniBoss = mini;
        for (int n = 0; n < 7; ++n) {
            GameObject& p = w->CreateObject("pickup" + std::to_string(n));
            // The pickup serves only as a template for its pool and stays hidden itself.
            p.SetActive(false);
            ObjectPool::CreatePool(&p, 4);
            pickups.push_back(&p);
            info->type.emplace_back(&p);
        }
    }
    // Counts the copies currently out of the pool, so a pickup that has been recycled no longer
    // shows up here.
    int Dropped(int fighter) const { return ObjectPool::CountSpawned(pickups[static_cast<size_t>(fighter)]); }
    int DroppedAll() const {
        int n = 0;
        for (int i = 0; i < 7; ++i) n += Dropped(i);
        return n;
    }
};

}  // namespace

TEST(BossCompanions, TheMusicSwitchesToTheNumberedThemeAndBack) {
    CompanionFixture f;
    std::vector<Ref<AudioSource>> themes;
    GameObject& holder = f.w.Create("Music");
    for (int n = 0; n < 4; ++n) themes.emplace_back(&f.w.Create("Mini" + std::to_string(n), &holder.transform()).AddComponent<AudioSource>("mini"));
    f.c->Music_MiniBoss = themes;
    // Themes count from 0, so 2 is the third. The common boss theme has to stay silent, and the
    // in-game music is paused rather than stopped so that it resumes when the boss goes.
    f.info->NoOfMusicBoss = 2;
    f.c->Music_Ingame->Play();
    BossFixture::Spawn(*f.boss, 0);
    EXPECT_TRUE(f.c->Music_Ingame->isPaused());
    EXPECT_TRUE(themes[2]->isPlaying());
    EXPECT_FALSE(f.c->Music_Boss->isPlaying());
    f.boss->gameObject().SetActive(false);
    EXPECT_FALSE(themes[2]->isPlaying());
    EXPECT_TRUE(f.c->Music_Ingame->isPlaying());
}

TEST(BossCompanions, DropsComeFromOwnedFightersOnlyAndNeverInEndless) {
    CompanionFixture f;
    // Fighters 0 and 3 are owned. Nothing is written for 4 and 6 here, and they must not drop
    // either: the drops of 0 and 3 have to make up the total.
    Store::SetInt("damua0", 1);
    Store::SetInt("damua1", 0);
    Store::SetInt("damua2", 0);
    Store::SetInt("damua3", 1);
    Store::SetInt("damua5", 0);
    BossFixture::Spawn(*f.boss, 0);
    f.w.StepSeconds(4.9);
    EXPECT_EQ(f.DroppedAll(), 0);
    f.w.StepSeconds(0.2);
    EXPECT_EQ(f.DroppedAll(), 1) << "a boss drops every 5 s";
    f.w.StepSeconds(60.0);
    const int drops = f.DroppedAll();
    // About 65 s have passed at one drop per 5 s, which makes 13; the lower bound allows for one
    // falling just outside.
    EXPECT_GE(drops, 12);
    EXPECT_LE(drops, 13);
    EXPECT_EQ(f.Dropped(0) + f.Dropped(3), drops);
    EXPECT_GT(f.Dropped(0), 2);
    EXPECT_GT(f.Dropped(3), 2);
    for (GameObject* p : ObjectPool::GetSpawned(f.pickups[0])) {
        EXPECT_EQ(p->transform().parent(), f.c->ParentOfBuletEnemy.get());
        EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.15f);
    }

    // In endless nothing drops.
    f.boss->gameObject().SetActive(false);
    // Takes back the pickups of the first fight, which would otherwise still count in the zero
    // check below.
    ObjectPool::RecycleAll();
    f.c->typePlay = TypePlay::endless;
    BossFixture::Spawn(*f.boss, 0);
    f.w.StepSeconds(12.0);
    EXPECT_EQ(f.DroppedAll(), 0);
}

TEST(BossCompanions, WithNoFighterOwnedNothingDrops) {
    CompanionFixture f(true);
    // Removes the keys instead of writing 0: a missing key must count as not owned.
    for (int n = 0; n < 7; ++n) Store::DeleteKey("damua" + std::to_string(n));
    BossFixture::Spawn(*f.boss, 0);
    f.w.StepSeconds(25.0);
    EXPECT_EQ(f.DroppedAll(), 0);
    EXPECT_TRUE(f.info->ListBoster.empty());
    EXPECT_FALSE(f.info->isrd) << "no further timer this fight";
}

TEST(BossCompanions, TheEndlessGemRollFollowsTheWaveBands) {
    CompanionFixture f;
    struct Case {
        int wave;
        int level;
        float probability;
        int gems;
    };
    // The level is the wave divided by 5, rounded up: 5 gives 1, 6 gives 2, 16 gives 4, 41 gives
    // 9. The rows also sample the chance and the gem count of the bands, such as 2 gems from wave
    // 21 where wave 16 still has 1.
    for (const Case& k : {Case{5, 1, 0.30f, 1}, Case{6, 2, 0.35f, 1}, Case{16, 4, 0.50f, 1}, Case{21, 5, 0.50f, 2},
                          Case{41, 9, 0.55f, 2}, Case{50, 10, 0.55f, 2}}) {
        f.c->soHieuWave = k.wave;
        f.info->GiveGemOnBossEndLess();
        EXPECT_EQ(f.info->LevelOfDifficultBoss, k.level) << k.wave;
        EXPECT_FLOAT_EQ(f.info->ProbabilityGiveGems, k.probability) << k.wave;
        EXPECT_EQ(f.info->CountGemGive, k.gems) << k.wave;
    }
    // Past the last band the last roll's values stay.
    f.c->soHieuWave = 16;
    // Rolled at wave 16 first, so the leftovers, 0.50 and 1 gem, differ from the 0.55 and 2 of
    // wave 50 and can be recognised after the roll at 75. The level still moves on to 75 / 5 = 15.
    f.info->GiveGemOnBossEndLess();
    f.c->soHieuWave = 75;
    f.info->GiveGemOnBossEndLess();
    EXPECT_EQ(f.info->WaveEndLess, 75);
    EXPECT_EQ(f.info->LevelOfDifficultBoss, 15);
    EXPECT_FLOAT_EQ(f.info->ProbabilityGiveGems, 0.50f);
    EXPECT_EQ(f.info->CountGemGive, 1);

    // A sure roll pays the gems.
    f.info->ProbabilityGiveGems = 1.0f;
    // The wave is still 75, past the last band, so the next roll does not overwrite the chance and
    // count set by hand.
    f.info->CountGemGive = 2;
    // Read right before the roll, since the earlier random rolls may have paid gems already.
    const int before = Store::GetInt("gem");
    f.info->GiveGemOnBossEndLess();
    EXPECT_EQ(Store::GetInt("gem"), before + 2);
}

TEST(BossCompanions, RandomMovesComeThreeSecondsLateThenEveryTurn) {
    BossFixture f;
    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(100.0f)});
    auto& mover = boss.gameObject().AddComponent<MoveRandomBoss>();
    mover.EachTurnMove = 2.0f;
    // Equal limits leave the random choice a single outcome, so the target is known.
    mover.RandomXmin = mover.RandomXmax = 1.5f;
    mover.RandomYMin = mover.RandomYMax = 2.0f;
    mover.TimeMove = 0.5f;
    BossFixture::Spawn(boss, 0);
    // The entrance's tweens are paused, the random move is not.
    Tweens::Pause("BossMove");
    f.w.StepSeconds(4.9);
    EXPECT_FLOAT_EQ(boss.transform().position().x, 0.0f);
    // The clock is now at 5.7 s. The first move starts at about 5 s and takes 0.5 s, so it is
    // complete, with x scaled by heSoTiLeManHinh.
    f.w.StepSeconds(0.8);
    EXPECT_NEAR(boss.transform().position().x, 1.5f * Done_GameController::heSoTiLeManHinh, 1e-3f);
    mover.RandomXmin = mover.RandomXmax = -1.0f;
    // At 6.8 s the second move is not due yet, so the new target of -1 must not show; by 7.6 s it
    // has been reached.
    f.w.StepSeconds(1.1);
    EXPECT_GT(boss.transform().position().x, 0.0f) << "the next move comes 2 s after the first";
    f.w.StepSeconds(0.8);
    EXPECT_NEAR(boss.transform().position().x, -1.0f * Done_GameController::heSoTiLeManHinh, 1e-3f);
}

TEST(BossCompanions, AFallingBulletFallsAlongItsDownAxisAndLeavesWithTheShip) {
    BossFixture f;
    GameObject& bullet = f.w.Create("Falling");
    bullet.SetActive(false);
    bullet.AddComponent<danduoi>().tocdo = 2.0f;
    ObjectPool::CreatePool(&bullet, 2);
    GameObject* copy = ObjectPool::Spawn(&bullet, Vector3(0.0f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 0.0f, 90.0f));
    ASSERT_TRUE(copy);
    f.w.StepSeconds(1.0);
    // Turned a quarter counter-clockwise, its down axis points right.
    EXPECT_NEAR(copy->transform().position().x, 2.0f, 0.1f);
    EXPECT_NEAR(copy->transform().position().y, 0.0f, 1e-3f);

    f.w->Destroy(*f.c->player);
    f.w.Step();
    EXPECT_FALSE(copy->activeSelf());
    // The bullet must go back to its pool, not just be hidden, or its copy would stay taken.
    EXPECT_EQ(ObjectPool::CountSpawned(&bullet), 0);
}

TEST(BossCompanions, TheHealthBarShowsTheHitsAndIgnoresAZeroStart) {
    BossFixture f;
    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(400.0f)});
    Done_DestroyByContact& health = BossFixture::Health(boss);
    GameObject& holder = f.w.Create("Holder", &boss.transform());
    GameObject& frame = f.w.Create("Frame", &holder.transform());
    auto& bar = f.w.Create("Heart", &frame.transform()).AddComponent<Controler_heart_image>();
    // Linked before the spawn, so the bar already shows a full start when the fight is on.
    health.controler_heart = &bar;
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(2.2);
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
    health.Vacham(100.0f);
    // 400 - 100 leaves 300, and 300 / 400 = 0.75.
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(bar.currentHealth, 300.0f);
    EXPECT_FLOAT_EQ(bar.originalHealth, 400.0f);
    // A starting health of 0 cannot be divided by, so the next hit must leave the fill at its last
    // value.
    health.OriginalHealth = 0.0f;
    bar.SetHealthOnCollision(10.0f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.75f);
}
