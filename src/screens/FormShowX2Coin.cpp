/*
 * Runs the offer to double a finished level's coins for a video. X2AllEndGame puts the offer up,
 * X2CoinByVideoAllOption finds the coin line of the current mode, and X2coinSuccess pays and shows
 * the badge. The amounts come from the controller's tiencong and BonusCoin, which must still hold
 * the result's values when the reward arrives.
 */
#include "screens/FormShowX2Coin.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/NumberFormat.h"
#include "screens/FormInGame.h"
#include "screens/FormResult.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"

using namespace platform;

void FormShowX2Coin::OnFirstFrame() { controller = Done_GameController::Current; }

void FormShowX2Coin::EndShowX2Coin() {
    if (X2ByVideoBtn) X2ByVideoBtn->SetActive(false);
    if (X2) X2->SetActive(false);
}

void FormShowX2Coin::X2AllEndGame(const Ref<Text>&, int, int, int, float delay) {
    // Each result makes its own offer: the button a doubling hid comes back.
    if (X2ByVideoBtn) X2ByVideoBtn->SetActive(true);
    if (X2) X2->SetActive(false);
    StartRoutine(ReleaseBlocker(delay));
}

Routine FormShowX2Coin::ReleaseBlocker(float delay) {
    co_await Seconds(delay);
    // The controller is looked up after the wait, since the one from before the delay may no
    // longer be current.
    if (Done_GameController* c = Done_GameController::Current)
        if (c->RayCastTarget_NoColor) c->RayCastTarget_NoColor->SetActive(false);
}

void FormShowX2Coin::X2CoinByVideoAllOption() {
    Done_GameController* c = Done_GameController::Current;
    // A reward that arrives with no level result on screen is dropped.
    if (!c || !c->formInGame || !c->formInGame->gameObject().activeInHierarchy()) return;
    using TP = TypePlay;
    // The slot number must match the order of X2Position: 0 campaign and other modes, 1 boss, 2
    // endless.
    if (c->typePlay == TP::endless)
        X2coinSuccess(c->formResult ? c->formResult->ResultCoin : Ref<Text>(), 2, c->tiencong, c->BonusCoin);
    else if (c->typePlay == TP::boss)
        X2coinSuccess(c->formWinBoss ? c->formWinBoss->GoldVictoryBoss : Ref<Text>(), 1, c->tiencong, c->BonusCoin);
    else
        X2coinSuccess(c->formWinCampaign ? c->formWinCampaign->txtCoin : Ref<Text>(), 0, c->tiencong, c->BonusCoin);
}

void FormShowX2Coin::X2coinSuccess(const Ref<Text>& text, int slot, int coins, int bonus) {
    // The result paid coins + bonus once; the video pays it again, and the line shows the sum.
    const int paid = coins + bonus;
    // With 300 coins and a bonus of 50, paid is 350: the line shows 700 and only the second 350 is
    // added below.
    if (text) text->SetText(NumberFormat::Grouped(static_cast<int64_t>(2 * paid)));
    // Hiding the button keeps the same result from being doubled again by another press.
    if (X2ByVideoBtn) X2ByVideoBtn->SetActive(false);
    if (X2) {
        // A slot out of range or without a position leaves the badge where it is; the coins are
        // paid all the same.
        if (slot >= 0 && slot < static_cast<int>(X2Position.size()) && X2Position[slot])
            X2->transform().SetPosition(X2Position[slot]->position());
        X2->SetActive(true);
        X2->transform().SetLocalScale(Vector3(5.0f, 5.0f, 5.0f));
        Tweens::Scale(X2->transform(), 1.0f, 0.2f);
    }
    Earn_gift::Earn("gold", paid);
    if (Done_GameController* c = Done_GameController::Current)
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
}
