#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The double-coins offer under the coin line of the campaign victory (slot 0), the boss
// victory (slot 1) and the endless result (slot 2).
class FormShowX2Coin : public platform::Behaviour<FormShowX2Coin, FormBase> {
public:
    // The random-coins video button that shares this panel.
    platform::Ref<platform::GameObject> addCointUpTo;
    // The x2 badge, put on the coin line once the coins are doubled.
    platform::Ref<platform::GameObject> X2;
    // The double-coins video button (reward id 1).
    platform::Ref<platform::GameObject> X2ByVideoBtn;
    // Where the badge goes for each slot.
    std::vector<platform::Ref<platform::Transform>> X2Position = std::vector<platform::Ref<platform::Transform>>(3);

    static constexpr int kDoubleCoinsVideo = 1;

    void OnFirstFrame() override;

    // A result shows its coins: the offer stands again and the input blocker goes `delay`
    // seconds from now.
    void X2AllEndGame(const platform::Ref<platform::Text>& text, int slot, int coins, int bonus, float delay);
    // The double-coins video's reward, for the result now shown.
    void X2CoinByVideoAllOption();
    // Doubles the coins of result `slot`: the line shows what both payments paid together.
    void X2coinSuccess(const platform::Ref<platform::Text>& text, int slot, int coins, int bonus);
    // Hides the offer's button and the badge.
    void EndShowX2Coin();

private:
    platform::Routine ReleaseBlocker(float delay);
};
