#include "progression/FormShopCoin.h"

#include "platform/core/Log.h"

void FormShopCoin::Press_three_btn(int a) {
    if (a < 0 || a > 3) {
        platform::Log::Warning("Coin shop: there is no tab group ", a);
        return;
    }
    tabGroup = a;
}
