/*
 * Exercises the hangar, the transformer screen and the card draws against the authored scene,
 * mostly by calling the form methods that the buttons stand for. The store is the shared state:
 * tests write levels, balances and ownership into it, call a form, and read the same keys back to
 * see what was charged or raised. Labels are redrawn by OpenPlayer, so a direct store write needs
 * another Show before a label is checked. Store keys end in the fighter, transformer or card
 * number, and video counts also in the step number, which is the stored level minus 10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/Done_GameController.h"
#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormBuyMoreCardTransformer.h"
#include "progression/FormCardTransform.h"
#include "progression/FormFighter.h"
#include "progression/FormLockBuyFighter.h"
#include "progression/FormOpenBoxOrCard.h"
#include "progression/FormTranformer.h"
#include "scene/SceneBuilder.h"
#include "scene/screens/HangarScene.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormNotification.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Ad.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::StoreRestart;
using testing_support::TestWorld;

namespace {

// Null counts as hidden, and so does an active object under an inactive parent; Open below applies
// the same rule to the object that holds a form.
bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
template <class C>
bool Open(const C* c) {
    return c && c->gameObject().activeInHierarchy();
}

// The authored scene with its tables; `seed` sets stored keys before the scene comes up, and
// the rewarded unit is scripted to pay after half a second.
struct Hangar {
    TestWorld w;
    Done_GameController* c = nullptr;
    FormFighter* f = nullptr;
    FormTranformer* t = nullptr;

    explicit Hangar(const std::function<void()>& seed = {}) {
        // The ad script and the seeded keys go in before LoadScene, so the scene starts with them
        // already in place. An empty seed is skipped.
        AdScript script;
        script.loadSeconds = 0.1;
        script.closeAfter = 0.5;
        w->Module<AdMediation>().SetScript(Settings::GetString("ad_unit_rewarded"), script);
        if (seed) seed();
        w->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        w->LoadScene(scene::kMainScene);
        w.StepSeconds(0.5);
        c = Done_GameController::Current;
        f = c->UIcontrol->formFighter.get();
        t = c->UIcontrol->formTranformer.get();
    }
    FormLockBuyFighter& lock() const { return *c->UIcontrol->formLockBuyFighter; }
    std::string LockText() const { return lock().lock_text->text(); }
    // Selects the fighter and then redraws the screen from the store; it doubles as the refresh
    // after a test has changed a key.
    void Show(int fighter) {
        f->showing_player = fighter;
        f->OpenPlayer();
    }
    // Asks for a video and lets it play to its reward.
    void WatchVideo(bool limit) {
        // Waits at most 120 frames for an ad. Current is tested first because it may still be
        // null, and the assertion that follows ends this helper only, not the calling test.
        for (int i = 0; i < 120 && !(Dorv_Ad::Current && Dorv_Ad::Current->RewardedReady()); ++i) w.Step();
        ASSERT_TRUE(Dorv_Ad::Current->RewardedReady());
        if (limit)
            f->BeforeCheckUpgradeLimitLv();
        else
            f->BeforeCheckUpgradePower();
        // The scripted ad closes after half a second, so one second is enough for the reward to
        // have been handled.
        w.StepSeconds(1.0);
    }
    std::string Errors() const {
        std::string errors;
        for (const auto& line : w.log())
            if (line.level == LogLevel::Error) errors += line.text + "\n";
        return errors;
    }
};

int Gold() { return Store::GetInt("gold"); }
int Gem() { return Store::GetInt("gem"); }

}  // namespace

// --- Fighters ----------------------------------------------------------------------------------

TEST(Hangar, AFreshStoreOwnsTheFirstThreeFightersAtTenWithTheirCombatPower) {
    // Turns on the skin bonus of fighter 1 alone, which the factor in the expected combat power
    // below mirrors.
    Hangar h([] { Store::SetInt("mactype1", 1); });
    EXPECT_EQ(h.Errors(), "") << "the tables load clean";
    int total = 0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Store::GetInt("damua" + std::to_string(i)), i < 3 ? 1 : 0) << i;
        EXPECT_EQ(Store::GetInt("limitlv" + std::to_string(i)), 10) << i;
        EXPECT_EQ(Store::GetInt("power" + std::to_string(i)), 10) << i;
        const auto& r = h.f->strength_player[i];
        EXPECT_TRUE(r.checked) << i;
        const float skin = 1.0f + r.DameSkin * (i == 1 ? 1.0f : 0.0f);
        // Combat power is the first basic value times the starting 10, times the skin factor,
        // rounded to the nearest whole number. A basic value of 20 with a DameSkin of 0.1 would
        // give 1.1 * 200 = 220.
        const int cp = static_cast<int>(std::lrint(skin * static_cast<float>(r.Basic_CP[0] * 10)));
        EXPECT_EQ(h.f->ShowCP_Fighter(i), cp) << i;
        // The total counts owned fighters only, here 0 to 2, although all seven have a combat
        // power of their own.
        if (i < 3) total += cp;
        EXPECT_FALSE(h.f->nameFighter[i].empty());
    }
    EXPECT_EQ(h.f->Total_CP_int(), total);
    h.Show(1);
    EXPECT_NE(h.f->Fighter_CP->text().find(std::to_string(h.f->ShowCP_Fighter(1))), std::string::npos);
}

TEST(Hangar, SelectionWrapsBothWays) {
    Hangar h;
    // Fighters run from 0 to 6. The arrow at either end is hidden, yet the method behind it still
    // wraps, from 6 to 0 and back.
    h.Show(6);
    h.f->NextPlayer();
    EXPECT_EQ(h.f->showing_player, 0);
    EXPECT_FALSE(Shown(h.f->Previous));
    h.f->PreviousPlayer();
    EXPECT_EQ(h.f->showing_player, 6);
    EXPECT_FALSE(Shown(h.f->Next));
    // An index outside the range is ignored and the selection stays where it was.
    h.f->ChosenPlayer(-1);
    EXPECT_EQ(h.f->showing_player, 6);
    h.f->ChosenPlayer(2);
    EXPECT_TRUE(h.f->typeplayer_2_type[2]->activeSelf());
    EXPECT_FALSE(h.f->typeplayer_2_type[6]->activeSelf());
}

// The first level-limit step opens at its first level and each later one 3 levels on; power
// steps 2 on. A refused step opens the lock popup and charges nothing.
TEST(Hangar, StepGatesOpenAtTheirLevels) {
    for (bool limit : {true, false}) {
        for (int fighter : {0, 2}) {
            // Plenty of gold, so a refusal can only come from the level gate.
            Hangar h([] { Store::SetInt("gold", 1000000); });
            h.Show(fighter);
            const auto& r = h.f->strength_player[fighter];
            const int first = limit ? r.fistLvUpgradeLvMax : r.firstLvUpgradePower;
            const int spacing = limit ? 3 : 2;
            const char* key = limit ? "limitlv" : "power";
            const std::string stat = key + std::to_string(fighter);
            for (int step = 0; step < 2; ++step) {
                // With a first level of 5, the level-limit gates would be 5 and 8 and the power
                // gates 5 and 7.
                const int gate = first + spacing * step;
                // One level short of the gate: the stat and the gold must stay put and the popup
                // must name the level that is needed.
                Store::SetInt("level_name", gate - 1);
                const int gold = Gold();
                limit ? h.f->Upgrade_limitlv() : h.f->Upgrade_power();
                EXPECT_EQ(Store::GetInt(stat), 10 + step) << key << fighter << " below " << gate;
                EXPECT_EQ(Gold(), gold);
                EXPECT_TRUE(Open(&h.lock()));
                EXPECT_NE(h.LockText().find(std::to_string(gate)), std::string::npos) << h.LockText();
                h.lock().Close();
                h.w.StepSeconds(1.0);
                // Exactly at the gate the step goes through, so the comparison includes the gate
                // level itself.
                Store::SetInt("level_name", gate);
                limit ? h.f->Upgrade_limitlv() : h.f->Upgrade_power();
                EXPECT_EQ(Store::GetInt(stat), 11 + step) << key << fighter << " at " << gate;
                EXPECT_LT(Gold(), gold);
            }
            // Q105 counts completed steps; the two refused attempts leave no trace in it.
            EXPECT_EQ(Store::GetInt("Q105"), 2);
        }
    }
}

TEST(Hangar, AGoldStepIsCheaperByItsVideosButNeverBelowNothingAndAGemStepCostsWhatItShows) {
    Hangar h([] {
        Store::SetInt("level_name", 60);
        Store::SetInt("gold", 5000);
        Store::SetInt("gem", 500);
    });
    // The price and the worth of a video are set by hand, so the sums below do not depend on the
    // fighter table.
    h.f->PriceVideoCoin[0] = 100;
    h.f->strength_player[0].price_power[4] = 900;
    // Level 14 is step 14 - 10 = 4, the index used for both the price and the video key. Two
    // videos take off 200, so 900 becomes 700 and 5000 gold becomes 4300.
    Store::SetInt("power0", 14);
    Store::SetInt("Fighter0VideoPower4", 2);
    h.Show(0);
    EXPECT_EQ(h.f->price_power->text(), "700");
    h.f->Upgrade_power();
    EXPECT_EQ(Gold(), 4300);
    // Videos past the price make the step free, not a payment to the player.
    Store::SetInt("Fighter0VideoPower5", 40);
    h.Show(0);
    EXPECT_EQ(h.f->price_power->text(), "0");
    h.f->Upgrade_power();
    EXPECT_EQ(Gold(), 4300);
    EXPECT_EQ(Store::GetInt("power0"), 16);
    // A gem step: the label shows what it charges.
    h.f->PriceVideoGem = 3;
    // Level 26 is step 16, which the table prices in gems. The two videos stored for it leave both
    // the label and the charge at the full price.
    Store::SetInt("power0", 26);
    Store::SetInt("Fighter0VideoPower16", 2);
    const int price = h.f->strength_player[0].price_power[16];
    ASSERT_TRUE(h.f->strength_player[0].isGemPrice_power[16]);
    h.Show(0);
    EXPECT_EQ(h.f->price_power->text(), std::to_string(price));
    EXPECT_EQ(h.f->ImagePower->sprite, h.f->Gem);
    h.f->Upgrade_power();
    EXPECT_EQ(Gem(), 500 - price);
}

TEST(Hangar, ShortBalancesShowTheirPromptAndChargeNothing) {
    // The level passes the gates, so only the balances can refuse. Fighter 0's step is paid in
    // gold and leads to buymore1; fighter 5 is paid in gems and leads to buymore2.
    Hangar h([] {
        Store::SetInt("level_name", 60);
        Store::SetInt("gold", 10);
        Store::SetInt("gem", 1);
    });
    h.Show(0);
    h.f->Upgrade_power();
    EXPECT_EQ(Store::GetInt("power0"), 10);
    EXPECT_TRUE(h.c->UIcontrol->formMiniShop->buymore1->activeSelf());
    h.Show(5);
    h.f->BuyByGold();
    EXPECT_EQ(Store::GetInt("damua5"), 0);
    EXPECT_TRUE(h.c->buymore2->activeSelf());
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Gem(), 1);
}

// At the maximum the badge shows, and neither a forced tap nor a video moves the stat.
TEST(Hangar, AStatAtItsMaximumOffersNothing) {
    Hangar h([] {
        Store::SetInt("level_name", 60);
        Store::SetInt("gold", 1000000);
        Store::SetInt("gem", 100000);
    });
    // The maximum is a level to be reached, not a number of steps, so it can be stored as it is.
    const int max = h.f->strength_player[0].max_LimitLv;
    Store::SetInt("limitlv0", max);
    h.Show(0);
    EXPECT_TRUE(h.f->maxbtn_lv->activeSelf());
    EXPECT_FALSE(h.f->upgrade_lv->activeSelf());
    // The label's parent holds the whole video offer, so that is the object which must be hidden.
    EXPECT_FALSE(h.f->Price_Video_LimitLv->transform().parent()->gameObject().activeSelf());
    // Called directly, past the hidden button: the method has to refuse by itself.
    h.f->Upgrade_limitlv();
    h.WatchVideo(true);
    EXPECT_EQ(Store::GetInt("limitlv0"), max);
    EXPECT_EQ(Gold(), 1000000);
    EXPECT_EQ(Store::GetInt("Q105"), 0);
}

TEST(Hangar, AFighterBelowItsLevelNeverChargesAndADoubleTapBuysOnce) {
    Hangar h([] { Store::SetInt("gold", 100000); });
    const int level = h.f->levelToActiveFighter[3];
    const int price = h.f->strength_player[3].priceGold;
    // One level short: the purchase panel and the price still show, but buying answers with the
    // popup naming the level.
    Store::SetInt("level_name", level - 1);
    h.Show(3);
    EXPECT_TRUE(h.f->buy_plane->activeSelf());
    EXPECT_EQ(h.f->priceGoldPlane->text(), "5,000");
    h.f->BuyByGold();
    EXPECT_EQ(Store::GetInt("damua3"), 0);
    EXPECT_EQ(Gold(), 100000);
    EXPECT_NE(h.LockText().find(std::to_string(level)), std::string::npos);
    // There is no new Show here, so the purchase has to read the level at the moment of the tap.
    Store::SetInt("level_name", level);
    // The purchase copies the current Q0 into damua3_countEnemy, so later progress can be measured
    // from 77 rather than from zero.
    Store::SetInt("Q0", 77);
    h.f->BuyByGold();
    // The second tap finds the fighter already owned and must not charge again.
    h.f->BuyByGold();
    EXPECT_EQ(Store::GetInt("damua3"), 1);
    EXPECT_EQ(Store::GetInt("damua3_countEnemy"), 77);
    EXPECT_EQ(Gold(), 100000 - price);
    EXPECT_TRUE(h.f->streng->activeSelf());
    EXPECT_FALSE(h.f->buy_plane->activeSelf());
    // A gem fighter pays in gems.
    Store::SetInt("level_name", 60);
    Store::SetInt("gem", 1000);
    h.Show(5);
    h.f->BuyByGold();
    // priceGold holds the price in whichever currency the fighter uses; for fighter 5 it is taken
    // from the gems and the gold stays as it was.
    EXPECT_EQ(Gem(), 1000 - h.f->strength_player[5].priceGold);
    EXPECT_EQ(Gold(), 100000 - price);
}

TEST(Hangar, AFighterPurchaseIsOneStoreChange) {
    Hangar h;
    StoreRestart restart(h.w);
    Store::SetInt("gold", 9000);
    Store::SetInt("level_name", 10);
    Store::SetInt("damua3", 0);
    h.Show(3);
    // Gold and ownership must move in the same commit. Before it both keys read as they did, after
    // it both are changed, so a stop in between cannot take the gold without giving the fighter.
    const auto reads = restart.Run([&] { h.f->BuyByGold(); });
    EXPECT_EQ(reads.beforeCommit.Int("gold"), 9000);
    EXPECT_EQ(reads.beforeCommit.Int("damua3"), 0);
    EXPECT_EQ(reads.afterCommit.Int("gold"), 9000 - h.f->strength_player[3].priceGold);
    EXPECT_EQ(reads.afterCommit.Int("damua3"), 1);
}

// A step of three videos rises on the third; the next step's label shows its own full count.
// A completion nobody asked for, or a repeated one, counts nothing.
TEST(Hangar, VideoStepsCountOnlyTheirOwnRequests) {
    Hangar h([] {
        Store::SetInt("level_name", 60);
        // Level 12 is step 2, which is why the video count is kept under Fighter1VideoLimitLV2 and
        // the table is read at index 2.
        Store::SetInt("limitlv1", 12);
    });
    const auto& r = h.f->strength_player[1];
    ASSERT_EQ(r.CountVideoLimitLv[2], 3);
    h.Show(1);
    EXPECT_EQ(h.f->Price_Video_LimitLv->text(), "3");
    // A completion with no request before it must leave the count at 0.
    h.f->Upgrade_LimitLV_By_Video();
    EXPECT_EQ(Store::GetInt("Fighter1VideoLimitLV2"), 0) << "no request";
    h.WatchVideo(true);
    // The video has already reported its completion, so this extra call must not add a second
    // count.
    h.f->Upgrade_LimitLV_By_Video();
    EXPECT_EQ(Store::GetInt("Fighter1VideoLimitLV2"), 1) << "one request, one count";
    EXPECT_EQ(h.f->Price_Video_LimitLv->text(), "2");
    h.WatchVideo(false);  // a power video does not count for the level limit
    EXPECT_EQ(Store::GetInt("Fighter1VideoLimitLV2"), 1);
    EXPECT_EQ(Store::GetInt("Fighter1VideoPower0"), 1);
    // The second video of three leaves the level at 12; the third, below, raises it to 13 and
    // moves the offer on to step 3.
    h.WatchVideo(true);
    EXPECT_EQ(Store::GetInt("limitlv1"), 12);
    h.WatchVideo(true);
    EXPECT_EQ(Store::GetInt("limitlv1"), 13);
    EXPECT_EQ(Store::GetInt("Q105"), 2) << "the one-video power step and the level-limit step";
    EXPECT_EQ(h.f->Price_Video_LimitLv->text(), std::to_string(r.CountVideoLimitLv[3]));
    // The video request checks the gate: below it the lock popup answers and no video runs.
    Store::SetInt("level_name", 0);
    // The ad itself is ready here, so a count that stays at 0 shows that the level gate stopped
    // the request.
    h.WatchVideo(true);
    EXPECT_EQ(Store::GetInt("Fighter1VideoLimitLV3"), 0);
    EXPECT_TRUE(Open(&h.lock()));
}

TEST(Hangar, VipNotesShowOnlyAboveLevelThree) {
    // The two values stand on either side of the threshold, so the boundary itself is covered.
    for (int vip : {3, 4}) {
        Hangar h([vip] { Store::SetInt("currentVip", vip); });
        h.Show(0);
        GameObject& note = h.f->Fighter_CP->transform().GetChild(0)->gameObject();
        EXPECT_EQ(note.activeSelf(), vip > 3) << vip;
        if (vip > 3) {
            // The benefit is a factor, so 1.15 becomes 15 percent. Rounding matters because the
            // float result can land just under the whole number and would be cut to 14.
            const long p = std::lrint((Control_VipSystem::Current->BenefitFloat(6) - 1.0f) * 100.0f);
            EXPECT_NE(note.GetComponent<Text>()->text().find("+" + std::to_string(p) + "% "), std::string::npos)
                << note.GetComponent<Text>()->text();
        }
    }
}

TEST(Hangar, ABadRecordIsLoggedAndOffersNothing) {
    Hangar h;
    h.w.ClearLog();
    // Fighter 2 allows a limit level of 12, which takes 12 - 10 = 2 steps from level 10, but lists
    // only one; its single power step does match a maximum of 11. Fighter 4 has text where a price
    // belongs, and the remaining fighters are absent.
    const std::string text = R"({"fighters": [
        {"fighter": 2, "name": "X", "levelToActiveFighter": 0, "PriceVideoCoin": 1, "isBuyByGem": false,
         "priceGold": 0, "max_LimitLv": 12, "max_power": 11, "fistLvUpgradeLvMax": 0, "firstLvUpgradePower": 0,
         "DameSkin": 0, "Basic_CP": [1, 2, 3], "limitSteps": [[10, "gold", 1]], "powerSteps": [[10, "gold", 1]]},
        {"fighter": 4, "name": "Y", "priceGold": "lots"}]})";
    scene::HangarScene::LoadFighters(*h.f, text, "data/Test.json");
    EXPECT_TRUE(h.w.LogContains("Fighter table data/Test.json: fighter 2: isGemprice_limitlv has 1 entries, needs 2"));
    EXPECT_TRUE(h.w.LogContains("Fighter table data/Test.json: fighter 4:"));
    EXPECT_TRUE(h.w.LogContains("no record of fighter 0"));
    // Gold and level are ample, so only the rejected record can hold the upgrade back.
    Store::SetInt("gold", 1000);
    Store::SetInt("level_name", 60);
    h.Show(2);
    // -1 means that no step is on offer; the screen then shows the same badge as for a stat at its
    // maximum.
    EXPECT_EQ(h.f->OfferedLimitStep(2), -1);
    EXPECT_TRUE(h.f->maxbtn_lv->activeSelf());
    h.f->Upgrade_limitlv();
    EXPECT_EQ(Store::GetInt("limitlv2"), 10);
    h.w.ClearLog();
    // Text that cannot be parsed at all must end in a log line too, not in an exception that
    // reaches the caller.
    scene::HangarScene::LoadFighters(*h.f, "{ not json", "data/Test.json");
    EXPECT_TRUE(h.w.LogContains("Fighter table data/Test.json: not readable"));
}

// --- Transformers ------------------------------------------------------------------------------

TEST(Transformers, BuyingNeedsTheFighterAndTheCardsAndChargesOnce) {
    // There are cards in plenty, so the missing fighter is the only reason for the refusal, and
    // the cards must remain untouched.
    Hangar h([] { Store::SetInt("CountCardTranform3", 100); });
    h.t->showing_player = 3;
    h.t->OpenPlayer();
    h.t->BuyByGold();
    EXPECT_EQ(h.LockText(), scene::Localized("YouMustOwnFighter"));
    EXPECT_EQ(Store::GetInt("CountCardTranform3"), 100);
    EXPECT_EQ(Store::GetInt("Transfomer3"), 0);

    const int price = h.t->infoTranforms[0].priceCard;
    // One card short leads to the shortage popup instead of the lock popup.
    Store::SetInt("CountCardTranform0", price - 1);
    h.t->showing_player = 0;
    h.t->OpenPlayer();
    h.t->BuyByGold();
    EXPECT_TRUE(Open(h.c->formBuyMoreCardTransformer.get()));
    EXPECT_EQ(Store::GetInt("Transfomer0"), 0);
    Store::SetInt("CountCardTranform0", price);
    // Level 2 is stored before the purchase. It gives no bonus until the transformer is owned,
    // then counts at once as 0.3, shown as 30%.
    Store::SetInt("UpgradeTransform0", 2);
    EXPECT_FLOAT_EQ(h.t->DameIncrease(0), 0.0f) << "a stored level counts only once owned";
    h.t->BuyByGold();
    // The first tap used up the exact price; the repeat must neither take more cards nor undo the
    // ownership.
    h.t->BuyByGold();
    EXPECT_EQ(Store::GetInt("CountCardTranform0"), 0);
    EXPECT_EQ(Store::GetInt("Transfomer0"), 1);
    EXPECT_FLOAT_EQ(h.t->DameIncrease(0), 0.3f);
    EXPECT_TRUE(h.t->streng->activeSelf());
    EXPECT_EQ(h.t->dameAllBuyTransform->text(), "DAME + 30%");
}

TEST(Transformers, LevellingTakesTheCardsAndStopsAtTheMaximum) {
    Hangar h([] { Store::SetInt("Transfomer1", 1); });
    const auto& r = h.t->infoTranforms[1];
    h.t->showing_player = 1;
    // The cost of the next level stands at the index of the current one, so level 0 pays
    // cardToUpgrade[0]. One card less is refused with nothing taken.
    Store::SetInt("CountCardTranform1", r.cardToUpgrade[0] - 1);
    h.t->OpenPlayer();
    EXPECT_EQ(h.t->price_power->text(), std::to_string(r.cardToUpgrade[0]));
    h.t->Upgrade_power();
    EXPECT_EQ(h.LockText(), "Bạn không đủ thẻ biến hình!");
    EXPECT_EQ(Store::GetInt("CountCardTranform1"), r.cardToUpgrade[0] - 1);
    EXPECT_EQ(Store::GetInt("UpgradeTransform1"), 0);
    // One card more than the cost, so the single card left over shows that exactly the cost was
    // taken.
    Store::SetInt("CountCardTranform1", r.cardToUpgrade[0] + 1);
    h.t->Upgrade_power();
    EXPECT_EQ(Store::GetInt("UpgradeTransform1"), 1);
    EXPECT_EQ(Store::GetInt("CountCardTranform1"), 1);
    EXPECT_EQ(h.t->textUpdateCard->text(), "1");

    // At the maximum, 1000 cards change nothing: the badge replaces the button and a direct call
    // is refused as well.
    Store::SetInt("UpgradeTransform1", r.maxLevelTranformer);
    Store::SetInt("CountCardTranform1", 1000);
    h.t->OpenPlayer();
    EXPECT_TRUE(h.t->maxbtn_pow->activeSelf());
    EXPECT_FALSE(h.t->upgrade_pow->activeSelf());
    h.t->Upgrade_power();
    EXPECT_EQ(Store::GetInt("UpgradeTransform1"), r.maxLevelTranformer);
    EXPECT_EQ(Store::GetInt("CountCardTranform1"), 1000);
    // Nor does a transformer not owned level up.
    Store::SetInt("Transfomer2", 0);
    Store::SetInt("CountCardTranform2", 1000);
    h.t->showing_player = 2;
    // Called without redrawing the screen, so the refusal has to come from the method and not from
    // a hidden button.
    h.t->Upgrade_power();
    EXPECT_EQ(Store::GetInt("UpgradeTransform2"), 0);
    EXPECT_EQ(Store::GetInt("CountCardTranform2"), 1000);
}

TEST(Transformers, TheScreensHandOverToEachOther) {
    Hangar h;
    h.f->Open();
    EXPECT_TRUE(Open(h.f));
    EXPECT_FALSE(Open(h.c->formMenuHome.get()));
    // Opening the transformers hides the hangar without bringing the menu back. The closes then
    // unwind in reverse order: transformers to hangar, hangar to menu.
    h.t->Open();
    h.w.StepSeconds(1.0);
    EXPECT_TRUE(Open(h.t));
    EXPECT_FALSE(Open(h.f));
    EXPECT_FALSE(Open(h.c->formMenuHome.get()));
    h.t->Close();
    h.w.StepSeconds(1.0);
    EXPECT_TRUE(Open(h.f));
    h.f->Close();
    h.w.StepSeconds(1.0);
    EXPECT_TRUE(Open(h.c->formMenuHome.get()));
    EXPECT_FALSE(Open(h.f));
}

// --- Card draws ---------------------------------------------------------------------------------

TEST(CardDraws, TwoDrawsADayOfThirtyGemsEach) {
    Hangar h([] { Store::SetInt("gem", 100); });
    FormCardTransform& d = *h.c->formCardTransform;
    d.Open();
    EXPECT_EQ(d.txtUpdateCardOpenByGem->text(), scene::Localized("TodayPacks") + "2");
    EXPECT_EQ(d.imgBtnOpenByGem->sprite, d.sprGreen);
    int cards = 0;
    for (int draw = 0; draw < 2; ++draw) {
        // The draw picks the card, so its number is read from idCard afterwards, and the total
        // further down is taken over all seven kinds.
        d.OpenByGem();
        const int k = d.idCard;
        EXPECT_EQ(d.nameCard, "CountCardTranform" + std::to_string(k));
        // The opening shows the drawn card's picture and its fighter's name.
        FormOpenBoxOrCard& opening = *h.c->formOpenBoxOrCard;
        // Prize pictures 21 to 27 are the seven cards, so card k is found at 21 + k, in frame 1.
        EXPECT_EQ(opening.image[1]->sprite, opening.anh[21 + k]);
        EXPECT_NE(opening.txtShowCard->text().find(h.f->nameFighter[k]), std::string::npos);
        // Lets the opening play out before it is claimed, then gives the close a second before the
        // next draw.
        h.w.StepSeconds(4.0);
        opening.Claim();
        h.w.StepSeconds(1.0);
    }
    for (int k = 0; k < 7; ++k) cards += Store::GetInt("CountCardTranform" + std::to_string(k));
    EXPECT_EQ(cards, 2);
    // Two draws cost 60 of the 100 gems. The 40 left would pay for a third, so the refusal below
    // comes from the daily count and not from the balance.
    EXPECT_EQ(Gem(), 40);
    EXPECT_EQ(Store::GetInt("UpdateCardOpenByGem"), 0);
    EXPECT_EQ(d.imgBtnOpenByGem->sprite, d.sprGray);
    d.OpenByGem();
    EXPECT_EQ(Gem(), 40);
    EXPECT_TRUE(Open(h.c->formNotification.get()));
    EXPECT_EQ(h.c->formNotification->txtNotification->text(), scene::Localized("ComeBacktomorrow"));
    // The new day gives the two draws back.
    d.ResetCardOpenNewDay();
    d.Open();
    EXPECT_EQ(d.txtUpdateCardOpenByGem->text(), scene::Localized("TodayPacks") + "2");
}

TEST(CardDraws, TwentyNineGemsShowThePromptAndChangeNothing) {
    // One gem below the price of 30; the daily draws must remain at 2 along with the gems.
    Hangar h([] { Store::SetInt("gem", 29); });
    FormCardTransform& d = *h.c->formCardTransform;
    d.OpenByGem();
    EXPECT_TRUE(h.c->buymore2->activeSelf());
    EXPECT_EQ(Store::GetInt("UpdateCardOpenByGem"), 2);
    EXPECT_EQ(Gem(), 29);
}

TEST(CardDraws, RollsMapToKindsByTheirChances) {
    struct Case {
        int roll, kind;
    };
    // Each kind is tested at its first and last roll. The ranges hold 30, 25, 18, 12, 9, 4 and 2
    // rolls, which add up to the 100 rolls from 0 to 99.
    for (const Case& k : {Case{0, 0}, Case{29, 0}, Case{30, 1}, Case{54, 1}, Case{55, 2}, Case{72, 2}, Case{73, 3},
                          Case{84, 3}, Case{85, 4}, Case{93, 4}, Case{94, 5}, Case{97, 5}, Case{98, 6}, Case{99, 6}})
        EXPECT_EQ(FormCardTransform::KindOfRoll(k.roll), k.kind) << k.roll;
}

TEST(CardDraws, ADrawIsOneStoreChange) {
    Hangar h;
    StoreRestart restart(h.w);
    Store::SetInt("gem", 100);
    Store::SetInt("UpdateCardOpenByGem", 2);
    FormCardTransform& d = *h.c->formCardTransform;
    const auto reads = restart.Run([&] { d.OpenByGem(); });
    EXPECT_EQ(reads.beforeCommit.Int("gem"), 100);
    // The card's key must not exist at all before the commit. Gems, draws left and card count then
    // change together, so no draw can be paid for without its card.
    EXPECT_FALSE(reads.beforeCommit.Has(d.nameCard));
    EXPECT_EQ(reads.afterCommit.Int("gem"), 70);
    EXPECT_EQ(reads.afterCommit.Int("UpdateCardOpenByGem"), 1);
    EXPECT_EQ(reads.afterCommit.Int(d.nameCard), 1);
}

TEST(CardDraws, TheShortagePopupLeadsToTheDailyChallengeOnlyOnceItIsOpen) {
    Hangar h([] { Store::SetInt("level_name", 1); });
    FormBuyMoreCardTransformer& p = *h.c->formBuyMoreCardTransformer;
    h.t->Open();
    p.Open();
    h.w.StepSeconds(1.0);
    // The challenge needs level 5 and the player is at 1: the notice appears, while the popup and
    // the transformer screen stay as they were.
    Store::SetInt("LvShowDailyChallenger", 5);
    p.ClickDailyChallenger();
    EXPECT_EQ(h.c->formNotification->txtNotification->text(), scene::Localized("LockModeRaidBoss"));
    EXPECT_TRUE(Open(&p));
    EXPECT_TRUE(Open(h.t));
    EXPECT_FALSE(Open(h.c->formDailyChalenger.get()));

    // The other way out has no such gate: it opens the card draws and closes the popup along with
    // the transformer screen, without the hangar coming back.
    p.ClickCardTransformer();
    h.w.StepSeconds(1.0);
    EXPECT_TRUE(Open(h.c->formCardTransform.get()));
    EXPECT_FALSE(Open(h.t));
    EXPECT_FALSE(Open(h.f));
    EXPECT_FALSE(Open(&p));

    // Level 60 clears the gate, so the same button now leads to the challenge.
    Store::SetInt("level_name", 60);
    h.c->formCardTransform->Close();
    h.t->Open();
    p.Open();
    h.w.StepSeconds(1.0);
    p.ClickDailyChallenger();
    h.w.StepSeconds(1.0);
    EXPECT_TRUE(Open(h.c->formDailyChalenger.get()));
    // The transformer screen must close without its usual return to the hangar or the menu, or
    // they would show together with the challenge.
    EXPECT_FALSE(Open(h.t));
    EXPECT_FALSE(Open(h.f));
    EXPECT_FALSE(Open(h.c->formMenuHome.get()));
}
