#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The double-the-coins offer. So far ending it and releasing the battle's input blocker.
class FormShowX2Coin : public platform::Behaviour<FormShowX2Coin, FormBase> {
public:
    platform::Ref<platform::GameObject> addCointUpTo;
    platform::Ref<platform::GameObject> x2Mark;
    // The last offer made: the result screen (0 campaign victory, 1 boss victory, 2 endless
    // result), its coin text and the coins it would double.
    int stt = -1;
    platform::Ref<platform::Text> coinText;
    int coins = 0;
    int bonusCoins = 0;

    // Hides the offer's buttons and its x2 mark.
    void EndShowX2Coin();
    // Hides the controller's input blocker `timeWait` seconds from now.
    void X2AllEndGame(const platform::Ref<platform::Text>& text, int stt, int tiencong, int BonusCoin,
                      float timeWait);
    // The doubled coins after a rewarded video; so far nothing happens.
    void X2CoinByVideoAllOption();

private:
    platform::Routine ReleaseBlocker(float timeWait);
};
