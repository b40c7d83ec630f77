/*
 * Copies the stored balances into the two labels on request; nothing here watches the store, so
 * code that changes a balance must call UpdateGold afterwards.
 */
#include "screens/FormTilleCoinAndGem.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/Store.h"

using namespace platform;

void FormTilleCoinAndGem::UpdateGold() {
    if (coin) coin->SetText(std::to_string(Store::GetInt("gold")));
    if (gem) gem->SetText(std::to_string(Store::GetInt("gem")));
}

void FormTilleCoinAndGem::OnActivate() { Log::Debug("Tieu De Bat"); }

void FormTilleCoinAndGem::OnDeactivate() { Log::Debug("Tieu De Tat"); }
