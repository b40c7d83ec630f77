#include "screens/FormMiniShop.h"

#include "battle/Done_GameController.h"

using namespace platform;

void FormMiniShop::Open() {
    FormBase::Open();
    isActive = true;
}

void FormMiniShop::Close() {
    FormBase::Close();
    isActive = false;
}

void FormMiniShop::UpdateLevel(const std::string& text) {
    if (txtLevel) txtLevel->SetText(text);
}

void FormMiniShop::UpdateTexttxtWave(const std::string& text) {
    if (txtWave) txtWave->SetText(text);
}

void FormMiniShop::AutoChoise() { DifficultySetting(0); }

void FormMiniShop::DifficultySetting(int d) {
    if (Done_GameController::Current) Done_GameController::Current->difficulty = d;
}

void FormMiniShop::datlaiitem() {}

void FormMiniShop::datlaiitem2() {}

void FormMiniShop::ResetItem_Text() {}

void FormMiniShop::ResetItem2_Text() {}

void FormMiniShop::Khongsudungqua() {
    if (Done_GameController::Current) Done_GameController::Current->ChosenLvCampaign = false;
}
