/*
 * Shows the next daily run with its rewards and starts it. Open checks the campaign progress,
 * clears the widgets of the last visit, turns the stored run count into a stage and sets
 * typeResult, from which ShowGift picks the reward lists. The results stay in typeResult, coin,
 * gem and card, where the fighter choice and the daily defeat screen read what they need, so they
 * must hold until the run is over.
 */
#include "screens/FormDailyChalenger.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "screens/FormMenuHome.h"
#include "screens/FormNotification.h"
#include "foundation/LocalizationManager.h"

using namespace platform;

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

std::string Localized(const std::string& key) {
    // Without a localization manager the key itself becomes the text.
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

// Entry `index` of a reward list; a damaged save's progress past the list reads its last entry.
int At(const std::vector<int>& list, int index, const char* name) {
    // An empty list has no last entry to fall back on, so it is handled before the index is
    // clamped. With 10 entries, index 12 reads entry 9 and index -1 reads entry 0.
    if (list.empty()) {
        Log::Error("Daily challenge: the reward list ", name, " is empty; it pays 0");
        return 0;
    }
    const int last = static_cast<int>(list.size()) - 1;
    if (index < 0 || index > last) {
        Log::Error("Daily challenge: \"level_name\" ", index, " is outside the reward list ", name, " (0 to ", last,
                   "); entry ", index < 0 ? 0 : last, " is used");
        index = index < 0 ? 0 : last;
    }
    return list[index];
}

}  // namespace

FormDailyChalenger::FormDailyChalenger() {
    isDelayClose = true;
    strBack = "default";
}

int FormDailyChalenger::Stage() {
    const int runs = Store::GetInt("CountTimePlayDailyChallenger", 0);
    if (runs < 0 || runs > 3) {
        Log::Error("Daily challenge: the stored run count \"CountTimePlayDailyChallenger\" ", runs,
                   " is outside 0 to 3; stage ", runs < 0 ? 0 : 3, " is shown");
        return runs < 0 ? 0 : 3;
    }
    return runs;
}

void FormDailyChalenger::Open() {
    Done_GameController* c = Done_GameController::Current;
    // Too little progress leaves this form closed and the home screen untouched; only the notice
    // opens, if there is one.
    if (Store::GetInt("level_name") < Store::GetInt("LvShowDailyChallenger")) {
        if (c && c->formNotification) {
            c->formNotification->SetText(Localized("LockModeRaidBoss"));
            c->formNotification->Open();
        }
        return;
    }
    if (c && c->formMenuHome) c->formMenuHome->Close();
    // Stages share the widgets, so all are hidden first; otherwise marks and buttons of an earlier
    // stage would stay on.
    SetActivefalseObject();
    const int stage = Stage();
    TypeFormDailyChalenger = stage;
    if (description[stage]) description[stage]->gameObject().SetActive(true);
    FormBase::Open();
    // Stage 3 has a description but no button: buttonsPlay ends at index 2, so this return must
    // come before it is indexed. typeResult and the reward amounts keep their earlier values.
    if (stage == 3) return;
    Show(playVsBoss, true);
    Show(buttonsPlay[stage], true);
    if (stage == 2) {
        typeResult = TypeResult::x4;
        for (auto& mark : SymbolX4) Show(mark, true);
    } else if (stage == 1) {
        typeResult = TypeResult::x2;
        for (auto& mark : SymBolX2) Show(mark, true);
    } else {
        typeResult = TypeResult::free;
    }
    // Has to follow the choice of typeResult, which selects the lists.
    ShowGift();
}

void FormDailyChalenger::ShowGift() {
    const int level = Store::GetInt("level_name");
    Log::Info("Daily challenge: campaign progress ", level);
    switch (typeResult) {
        case TypeResult::free:
            coin = At(cointFree, level, "cointFree");
            gem = At(gemFree, level, "gemFree");
            card = At(cardFree, level, "cardFree");
            break;
        case TypeResult::x2:
            coin = At(cointX2, level, "cointX2");
            gem = At(gemX2, level, "gemX2");
            card = At(cardX2, level, "cardX2");
            break;
        case TypeResult::x4:
            coin = At(cointX4, level, "cointX4");
            gem = At(gemX4, level, "gemX4");
            card = At(cardX4, level, "cardX4");
            break;
    }
    if (txtCoin) txtCoin->SetText(std::to_string(coin));
    if (txtGem) txtGem->SetText(std::to_string(gem));
    if (txtCard) txtCard->SetText(std::to_string(card));
}

void FormDailyChalenger::SetActivefalseObject() {
    Show(playVsBoss, false);
    for (auto& text : description)
        if (text) text->gameObject().SetActive(false);
    for (auto& button : buttonsPlay) Show(button, false);
    for (auto& mark : SymBolX2) Show(mark, false);
    for (auto& mark : SymbolX4) Show(mark, false);
}

void FormDailyChalenger::Close() {
    FormBase::Close();
    SetActivefalseObject();
    Done_GameController* c = Done_GameController::Current;
    if (c && c->formMenuHome) c->formMenuHome->Open();
}

void FormDailyChalenger::StartFree() {
    typeResult = TypeResult::free;
    // The base Close is called directly because this class's own Close would bring the home screen
    // back just as the run starts.
    FormBase::Close();
    if (Done_GameController* c = Done_GameController::Current) c->luachontenman(kFreeRun);
}

void FormDailyChalenger::StartPaid(TypeResult kind) {
    // Set before the run is requested, so that code reading typeResult from then on sees the new
    // kind.
    typeResult = kind;
    FormBase::Close();
    if (Done_GameController* c = Done_GameController::Current) c->luachontenman(kPaidRun);
}
