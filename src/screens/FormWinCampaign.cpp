#include "screens/FormWinCampaign.h"

void FormWinCampaign::UpdateTxtCoin(const std::string& text) {
    if (txtCoin) txtCoin->SetText(text);
}

void FormWinCampaign::Updatetotal_victory(const std::string& text) {
    if (txtTotal) txtTotal->SetText(text);
}
