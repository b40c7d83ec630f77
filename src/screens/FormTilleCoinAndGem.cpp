#include "screens/FormTilleCoinAndGem.h"

#include <string>

#include "platform/store/Store.h"
#include "platform/ui/Text.h"

using namespace platform;

void FormTilleCoinAndGem::UpdateGold() {
    if (txtCoin) txtCoin->SetText(std::to_string(Store::GetInt("gold")));
    if (txtGem) txtGem->SetText(std::to_string(Store::GetInt("gem")));
}
