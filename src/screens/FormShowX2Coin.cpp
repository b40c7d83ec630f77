#include "screens/FormShowX2Coin.h"

#include "battle/Done_GameController.h"

void FormShowX2Coin::EndShowX2Coin() {
    if (x2Mark) x2Mark->SetActive(false);
}

void FormShowX2Coin::X2AllEndGame(const platform::Ref<platform::Text>& text, int slot, int tiencong, int BonusCoin,
                                  float timeWait) {
    stt = slot;
    coinText = text;
    coins = tiencong;
    bonusCoins = BonusCoin;
    StartRoutine(ReleaseBlocker(timeWait));
}

platform::Routine FormShowX2Coin::ReleaseBlocker(float timeWait) {
    co_await platform::Seconds(timeWait);
    if (Done_GameController* c = Done_GameController::Current)
        if (c->RayCastTarget_NoColor) c->RayCastTarget_NoColor->SetActive(false);
}

void FormShowX2Coin::X2CoinByVideoAllOption() {}
