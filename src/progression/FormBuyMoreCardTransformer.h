#pragma once

#include "screens/FormBase.h"

// The card-shortage popup of the transformer screen: the two ways to more cards, the daily
// challenge and the card draw.
class FormBuyMoreCardTransformer : public platform::Behaviour<FormBuyMoreCardTransformer, FormBase> {
public:
    FormBuyMoreCardTransformer();

    void Open() override;
    void Close() override;
    void ClickDailyChallenger();
    void ClickCardTransformer();
};
