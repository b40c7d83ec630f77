/*
 * Drives real battles through ScenePilot and checks three things that can happen in them: a bomb
 * tapped onto the stage, a coin touching a shielded ship, and a fighter swapped in mid-level. Each
 * test seeds the store or starts a level, steps the world until the stage is ready, acts, and
 * compares health, coins or kill counts with values read beforehand. The level has to be running
 * before a test acts, since enemies, ship and item button are taken from the live controller.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "ScenePilot.h"
#include "common/UiDriver.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"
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
using testing_support::UiDriver;

namespace {

// Level 1 under way: the ship in and the first wave's enemies on stage.
void StartLevelOne(ScenePilot& p) {
    Done_GameController& c = *p.c;
    c.Default_State();
    c.luachontenman(1);
    // Khoidong runs only when choosing the level has not already set Lv, so the level is not
    // started twice.
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);
    double t = 0.0;
    // Three conditions must hold together: a wave has begun, the first fighter fires and an enemy
    // is on stage. The 30 seconds only bound the wait; the assertion after the loop reports a
    // timeout.
    while ((c.soHieuWave < 1 || !c.game1_1->IsFire || p.OnStage().empty()) && t < 30.0) {
        p.tw.StepSeconds(0.25);
        t += 0.25;
    }
    ASSERT_FALSE(p.OnStage().empty()) << p.tw.LogText();
}

}  // namespace

TEST(PickupsPlay, TheBombButtonsBombHurtsTheEnemiesAroundTheCentre) {
    // A player with a bomb in stock takes it in the shop before level 3.
    ScenePilot p;
    // Two levels won make level 3 the next one. The store is filled before the level is chosen, so
    // the shop opens on these values.
    Store::SetInt("level_name", 2);
    Store::SetInt("Present3", 1);
    Store::SetInt("TutorialSaveMe", 1);
    UiDriver ui(p.tw);
    Done_GameController& c = *p.c;
    c.Default_State();
    c.luachontenman(3);
    FormMiniShop& shop = *c.UIcontrol->formMiniShop;
    // The shop follows the level button's spin.
    for (int i = 0; i < 60 * 5 && !shop.gameObject().activeInHierarchy(); ++i) p.tw.Step();
    ASSERT_TRUE(shop.gameObject().activeInHierarchy());
    shop.Kiemtraquadangco2(3);
    shop.StartPlay();
    // The level opens with kind 2, whose blocks sweep in from the lower corners: wait until
    // some of them are near the centre.
    auto nearCentre = [&] {
        for (Done_DestroyByContact* e : p.OnStage())
            if (e->transform().position().magnitude() < 3.0f) return true;
        return false;
    };
    double t = 0.0;
    while ((c.soHieuWave < 1 || !nearCentre()) && t < 30.0) {
        p.tw.StepSeconds(0.25);
        t += 0.25;
    }
    ASSERT_TRUE(nearCentre()) << p.tw.LogText();
    GameObject& item = *c.formParameterCampaign->newTenlua;
    ASSERT_TRUE(item.activeInHierarchy()) << "the bomb item shows its button";

    const Vector2 at = ui.CenterOf(item);
    std::ostringstream tap;
    // Script times are absolute on the unscaled clock, so both are offsets from now: at 12.0 the
    // finger lands at 12.05 and lifts at 12.15, a press of a tenth of a second.
    tap << Time::unscaledTime() + 0.05 << " touch " << at.x << ' ' << at.y << '\n'
        << Time::unscaledTime() + 0.15 << " release\n";
    p.tw->Module<InputScript>().SetEvents(InputScript::Parse(tap.str(), "bomb"));
    for (int frame = 0; frame < 30 && !p.tw->FindActiveObject("AtomBoom(Clone)"); ++frame) p.tw.Step();
    ASSERT_NE(p.tw->FindActiveObject("AtomBoom(Clone)"), nullptr) << "the tap drops a bomb";
    EXPECT_FALSE(item.activeSelf()) << "one bomb per item";

    // Frame by frame up to the blast, the health of everyone close to the centre.
    std::map<Done_DestroyByContact*, float> before;
    for (int frame = 0; frame < 60 * 3 && p.tw->FindActiveObject("AtomBoom(Clone)"); ++frame) {
        // The map is refilled before each step, so when the bomb disappears it holds the healths
        // from just before the last step. Earlier damage, such as the ship's own shots, therefore
        // stays out of the comparison.
        before.clear();
        for (Done_DestroyByContact* e : p.OnStage())
            if (e->transform().position().magnitude() < 4.5f) before[e] = e->GetCurrentHealth();
        p.tw.Step();
    }
    EXPECT_EQ(p.tw->FindActiveObject("AtomBoom(Clone)"), nullptr);
    ASSERT_FALSE(before.empty()) << "no enemy near the centre when the bomb went off";
    for (auto [e, health] : before) {
        const bool dead = !e->gameObject().activeInHierarchy();
        // A killed enemy may have had less than 250 health, so being inactive is enough. A
        // survivor must have lost 250, less a small rounding margin: 400 down to 150 passes, 400
        // down to 200 does not.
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
    // The coin is copied from an enemy's own VitQuay template, which is why the test needs an
    // enemy on stage first.
    GameObject* coinTemplate = p.OnStage().front()->VitQuay.get();
    ASSERT_NE(coinTemplate, nullptr);
    const int bonus = c.BonusCoin;
    const Vector3 ship = c.player->transform().position();
    // Spawned right on the ship, the coin overlaps it at once and needs no flight towards it.
    GameObject* coin = ObjectPool::Spawn(coinTemplate, ship, Quaternion::identity());
    coin->GetComponent<AddForce>()->SetAnh(2);
    p.tw.Step(3);
    EXPECT_EQ(c.BonusCoin, bonus + 3);
    EXPECT_FALSE(coin->activeSelf());
    // Being inactive is not enough: the pool must also have taken the coin back.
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
    // The counter is compared with its value at the switch, so kills made by the first fighter do
    // not count for the beam.
    const int killsBefore = Store::GetInt("Q0");
    p.tw.StepSeconds(15.0);
    EXPECT_GT(Store::GetInt("Q0"), killsBefore) << "no first-wave enemy fell to the beam";
    EXPECT_GT(c.game5->danset->GetComponent<LightningDame>()->lightdame, 0.0f);
    EXPECT_EQ(p.Errors(), "");
}
