#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "BattleFixture.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_DestroyByContact1.h"
#include "battle/MoveInLine.h"
#include "foundation/ObjectPool.h"
#include "platform/bullets/NwayShot.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

GameObject* Template(BattleFixture& f, const std::string& name) {
    for (auto& o : f.w->objects())
        if (o->name() == name && !ObjectPool::IsSpawned(o.get())) return o.get();
    return nullptr;
}

Done_DestroyByContact* SpawnEnemy(BattleFixture& f) {
    GameObject* t = Template(f, "chickenDone");
    return t ? ObjectPool::Spawn(t, Vector3(0, 2, 0))->GetComponent<Done_DestroyByContact>() : nullptr;
}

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
    const std::array<double, 9> expected{0.25, 0.25, 0.25, 0, 0, 0, 0, 1.0 / 16, 3.0 / 16};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(counts[k] / double(rolls), expected[k], 0.015) << "kind " << k;

    e->Translate_Present(table, 0.0f);
    EXPECT_EQ(e->type_of_present, Done_DestroyByContact::kNoDrop);
}

TEST(ContactsTest, SpikeAnglesAndNoSpikesBelowOne) {
    BattleFixture f;
    Done_DestroyByContact* e = SpawnEnemy(f);
    ASSERT_NE(e, nullptr);
    auto shot = [&] {
        return e->transform().GetChild(0)->GetChild(3)->GetChild(0)->GetChild(0)->gameObject().GetComponent<NwayShot>();
    };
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
    f.c->mandangchon = 9;
    for (auto [stored, cap] : {std::pair{9, 280}, {20, 150}}) {
        Store::SetInt("level_name", stored);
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
    drop->GetComponent<MoveInLine>()->isMoveToPlayer = false;
    drop->GetComponent<MoveInLine>()->ControlSpeed(0, -0.7f);
    EXPECT_NEAR(drop->GetComponent<DestroyAfterTime>()->OldTimeToLive, 15.714f, 0.01f);
    const float y0 = drop->transform().localPosition().y;
    f.w.StepSeconds(1.0);
    EXPECT_NEAR(y0 - drop->transform().localPosition().y, 0.805f, 0.02f);
}

TEST(ContactsTest, ShieldPickupRestartsTheShortShield) {
    BattleFixture f;
    f.StartFight();
    Done_DestroyByContact1& ship = *f.c->doneDestroyByContactPlayer;
    ship.vodich();
    f.w.StepSeconds(3.0);
    ship.vodich();
    f.w.StepSeconds(4.5);
    EXPECT_TRUE(ship.battu->activeSelf());
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(ship.battu->activeSelf());
}

TEST(ContactsTest, ShipDiesOnlyWhileTheWaveCountsAndOnce) {
    BattleFixture f;
    f.StartFight();
    Done_DestroyByContact::isDie = false;
    Done_DestroyByContact* a = SpawnEnemy(f);
    Done_DestroyByContact* b = SpawnEnemy(f);
    auto& shipCollider = *f.c->player->GetComponent<Collider2D>();
    f.c->soLuongEnemy = 0;
    a->PlayerDie(shipCollider);
    EXPECT_FALSE(Done_DestroyByContact::isDie);
    f.c->soLuongEnemy = 3;
    f.c->player_die->Stop();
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
    e->Translate_heart(30, 0, false);
    for (int i = 0; i < 3; ++i) e->Vacham(10);
    EXPECT_EQ(f.c->soLuongEnemy, 4);
    e->Vacham(10);
    EXPECT_EQ(f.c->soLuongEnemy, 4);
}
