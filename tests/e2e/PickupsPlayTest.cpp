#include <gtest/gtest.h>

#include <map>

#include "ScenePilot.h"
#include "battle/Done_DestroyByContact1.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "screens/FormParameterCampaign.h"
#include "weapons/AddForce.h"
#include "weapons/LightningDame.h"
#include "weapons/Shoot_Player1_1.h"
#include "weapons/Shoot_Player5.h"

using namespace platform;
using testing_support::ScenePilot;

namespace {

// Level 1 under way: the ship in and the first wave's enemies on stage.
void StartLevelOne(ScenePilot& p) {
    Done_GameController& c = *p.c;
    c.Default_State();
    c.luachontenman(1);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);
    double t = 0.0;
    while ((c.soHieuWave < 1 || !c.game1_1->IsFire || p.OnStage().empty()) && t < 30.0) {
        p.tw.StepSeconds(0.25);
        t += 0.25;
    }
    ASSERT_FALSE(p.OnStage().empty()) << p.tw.LogText();
}

}  // namespace

TEST(PickupsPlay, TheBombButtonsBombHurtsTheEnemiesAroundTheCentre) {
    ScenePilot p;
    StartLevelOne(p);
    GameObject& item = *p.c->formParameterCampaign->newTenlua;
    item.SetActive(true);  // the bomb item taken in the shop
    item.GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(item.activeSelf()) << "one bomb per item";

    // Frame by frame up to the blast, the health of everyone close to the centre.
    std::map<Done_DestroyByContact*, float> before;
    for (int frame = 0; frame < 60 * 3 && p.tw->FindActiveObject("AtomBoom(Clone)"); ++frame) {
        before.clear();
        for (Done_DestroyByContact* e : p.OnStage())
            if (e->transform().position().magnitude() < 4.5f) before[e] = e->GetCurrentHealth();
        p.tw.Step();
    }
    EXPECT_EQ(p.tw->FindActiveObject("AtomBoom(Clone)"), nullptr);
    ASSERT_FALSE(before.empty()) << "no enemy near the centre when the bomb went off";
    for (auto [e, health] : before) {
        const bool dead = !e->gameObject().activeInHierarchy();
        EXPECT_TRUE(dead || health - e->GetCurrentHealth() >= 250.0f - 1e-3f) << e->gameObject().name();
    }
    EXPECT_EQ(p.Errors(), "");
}

TEST(PickupsPlay, WithTheShieldUpCoinsAreStillCollected) {
    ScenePilot p;
    StartLevelOne(p);
    Done_GameController& c = *p.c;
    c.doneDestroyByContactPlayer->vodich();
    p.tw.Step();
    GameObject* coinTemplate = p.OnStage().front()->VitQuay.get();
    ASSERT_NE(coinTemplate, nullptr);
    const int bonus = c.BonusCoin;
    const Vector3 ship = c.player->transform().position();
    GameObject* coin = ObjectPool::Spawn(coinTemplate, ship, Quaternion::identity());
    coin->GetComponent<AddForce>()->SetAnh(2);
    p.tw.Step(3);
    EXPECT_EQ(c.BonusCoin, bonus + 3);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(ObjectPool::IsSpawned(coin));
    EXPECT_EQ(p.Errors(), "");
}

TEST(PickupsPlay, ALevelFlownAsTheBeamFighterBurnsItsEnemies) {
    ScenePilot p;
    StartLevelOne(p);
    Done_GameController& c = *p.c;
    c.Translate_Type_Player(Shoot_Player5::kFighter);
    ASSERT_TRUE(c.game5->danset->activeSelf());
    EXPECT_FALSE(c.game1_1->IsFire);
    const int killsBefore = Store::GetInt("Q0");
    p.tw.StepSeconds(15.0);
    EXPECT_GT(Store::GetInt("Q0"), killsBefore) << "no first-wave enemy fell to the beam";
    EXPECT_GT(c.game5->danset->GetComponent<LightningDame>()->lightdame, 0.0f);
    EXPECT_EQ(p.Errors(), "");
}
