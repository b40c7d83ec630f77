#pragma once

#include "screens/FormBase.h"

// The coin and gem shop. So far the tab group shown.
class FormShopCoin : public platform::Behaviour<FormShopCoin, FormBase> {
public:
    int tabGroup = 0;

    // Shows tab group `a` of four.
    void Press_three_btn(int a);
};
