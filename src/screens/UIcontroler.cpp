/*
 * Prepares the menu screens when the component is created, leaving the daily gift's gold to the
 * first frame, and handles the like buttons and the developer resets. Progress is kept in Store
 * keys, and a screen that is not set is skipped.
 */
#include "screens/UIcontroler.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/store/Store.h"
#include "progression/FormDailyGift.h"
#include "progression/FormDailyTask.h"
#include "progression/FormFighter.h"
#include "progression/FormLuckyBox.h"
#include "screens/FormBoss.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormSetup.h"
#include "screens/FormTilleCoinAndGem.h"

using namespace platform;

void UIcontroler::OnCreate() {
    if (formLuckyBox) formLuckyBox->UpdateVideoBox();
    // Both keys go back to 0 at each creation, whatever was stored before.
    Store::SetInt("am", 0);
    Store::SetInt("nhac", 0);
    if (formDailyTask) formDailyTask->SetDailyTask();
    if (formChosenLevel) formChosenLevel->SetAwake();
    if (formFighter) formFighter->SetSpace_buy();
    if (formBoss) {
        formBoss->Unlock_Boss();
        formBoss->OpenBoss();
    }
    if (formFighter) formFighter->OpenPlayer();
    if (formBoss) {
        FormBoss& bosses = *formBoss;
        // Clamps the shown boss to the list and hides the arrow that would leave it: with 5
        // bosses, index 0 hides previous and index 4 hides next. A single boss hides both.
        if (bosses.showing_boss <= 0) {
            bosses.showing_boss = 0;
            if (bosses.previousBTN) bosses.previousBTN->SetActive(false);
        }
        if (bosses.showing_boss >= bosses.total_num_boss - 1) {
            bosses.showing_boss = bosses.total_num_boss - 1;
            if (bosses.nextBTN) bosses.nextBTN->SetActive(false);
        }
    }
    if (formSetup) formSetup->ControlSetUp();
}

void UIcontroler::OnFirstFrame() {
    if (formDailyGift) formDailyGift->Set_gold_daily();
}

void UIcontroler::Dalike() {
    // The key's presence, not its value, guards the gift. The gold is earned even without a
    // controller, which only adds the effect and refreshes the display.
    if (!Store::HasKey("dalike")) {
        Earn_gift::Earn("gold", 40);
        Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
        if (c) {
            c->HieuUngNhanTien({"gold"}, {40});
            if (c->formCoinGem) c->formCoinGem->UpdateGold();
        }
        Store::SetInt("dalike", 1);
    }
    if (ImageOflike) ImageOflike->SetActive(Store::GetInt("dalike") != 1);
}

void UIcontroler::LikeDienDan() {
    if (Store::HasKey("dalikepage")) return;
    Store::SetInt("dalikepage", 1);
    if (ImageOflikepage) ImageOflikepage->SetActive(false);
}

void UIcontroler::HackResetLevel_Player() {
    // The hangar's own list sets the count when there is one, otherwise the class constant does.
    const int fighters = formFighter ? static_cast<int>(formFighter->strength_player.size()) : FormFighter::total_num_player;
    for (int i = 0; i < fighters; ++i) {
        Store::SetInt("limitlv" + std::to_string(i), FormFighter::kStartStat);
        Store::SetInt("power" + std::to_string(i), FormFighter::kStartStat);
    }
    for (int i = 3; i <= 6; ++i) Store::SetInt("damua" + std::to_string(i), 0);
    for (int i = 0; i <= 2; ++i) Store::SetInt("damua" + std::to_string(i), 1);
}

void UIcontroler::Hack_ResetMainQuest() {
    for (int i = 0; i < 8; ++i) {
        Store::SetInt("Q" + std::to_string(i), 0);
        Store::SetInt("LVQ" + std::to_string(i), 0);
    }
}
