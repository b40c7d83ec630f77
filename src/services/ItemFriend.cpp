/*
 * Pays a friend's gift against a stored flag keyed by the friend's id, tells the current game
 * controller if there is one, and hides the button.
 */
#include "services/ItemFriend.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/store/Store.h"
#include "screens/FormTilleCoinAndGem.h"

using namespace platform;

void ItemFriend::RewardFriend() {
    const std::string key = "Gifted_ID_" + idFriend;
    // A second tap, or a row shown again, must not pay twice.
    if (Store::GetInt(key) != 0) {
        if (btnReward) btnReward->SetActive(false);
        return;
    }
    // Set before the gold is paid, so a repeated call finds the flag.
    Store::SetInt(key, 1);
    Earn_gift::Earn("gold", kReward);
    if (Done_GameController* c = Done_GameController::Current) {
        c->HieuUngNhanTien({"gold"}, {kReward});
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
    }
    if (btnReward) btnReward->SetActive(false);
}
