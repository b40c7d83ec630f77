/*
 * Sells one random card at a time for gems, limited by a stored count of draws. OpenByGem checks
 * the count, then the gems, takes both and calls OpenGift, which rolls a kind, credits the card
 * and starts the opening screen. ResetCardOpenNewDay refills the count without looking at a date,
 * so its caller decides when a day begins.
 */
#include "progression/FormCardTransform.h"

#include <string>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "foundation/LocalizationManager.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"
#include "progression/FormOpenBoxOrCard.h"
#include "progression/FormTranformer.h"
#include "screens/FormNotification.h"

using namespace platform;

namespace {

constexpr const char* kDrawsKey = "UpdateCardOpenByGem";

std::string Words(const std::string& key) {
    const LocalizationManager* texts = LocalizationManager::instance;
    return texts ? texts->GetLocalizedValue(key) : key;
}

void SeedDraws() {
    // Seeding depends on the key being absent and not on its value, so a count used down to 0 is
    // not refilled here.
    if (!Store::HasKey(kDrawsKey)) Store::SetInt(kDrawsKey, FormCardTransform::kDrawsPerDay);
}

}  // namespace

FormCardTransform::FormCardTransform() {
    isDelayClose = true;
    strBack = "default";
}

void FormCardTransform::Open() {
    FormBase::Open();
    if (menuHome) menuHome->SetActive(false);
    UpdateCountTimeOpenEachDay();
}

void FormCardTransform::Close() {
    FormBase::Close();
    if (menuHome) menuHome->SetActive(true);
}

void FormCardTransform::UpdateCountTimeOpenEachDay() {
    SeedDraws();
    const int left = Store::GetInt(kDrawsKey);
    if (txtUpdateCardOpenByGem) txtUpdateCardOpenByGem->SetText(Words("TodayPacks") + std::to_string(left));
    if (imgBtnOpenByGem) imgBtnOpenByGem->sprite = left > 0 ? sprGreen : sprGray;
}

void FormCardTransform::OpenByGem() {
    SeedDraws();
    // The count is tested before the gems, so a player short of both sees the come-back-tomorrow
    // notice and not the gem offer.
    if (Store::GetInt(kDrawsKey) <= 0) {
        OpenPopUpCannotOpen();
        return;
    }
    if (Store::GetInt("gem") < kGemsPerDraw) {
        if (controller && controller->buymore2) controller->buymore2->SetActive(true);
        return;
    }
    // The day's draw, the gems and the card in one store change.
    Earn_gift::Earn(kDrawsKey, -1);
    Earn_gift::Earn("gem", -kGemsPerDraw);
    OpenGift();
    UpdateCountTimeOpenEachDay();
}

void FormCardTransform::ResetCardOpenNewDay() { Store::SetInt(kDrawsKey, kDrawsPerDay); }

int FormCardTransform::KindOfRoll(int r) {
    // Chances 30, 25, 18, 12, 9, 4 and 2 in 100.
    static constexpr int kBounds[] = {30, 55, 73, 85, 94, 98};
    // Counts the bounds the roll has reached: 54 passes 30 but not 55 and gives kind 1, while 98
    // and 99 pass all six and give kind 6. The k < 6 test must come first, as it stops the read
    // past the table.
    int k = 0;
    while (k < 6 && r >= kBounds[k]) ++k;
    return k;
}

void FormCardTransform::RandomTypeCard() {
    nameCard = formTranformer && !formTranformer->infoTranforms.empty() ? formTranformer->infoTranforms[0].namePrefabCard
                                                                         : std::string("CountCardTranform");
    idCard = KindOfRoll(Random::Range(0, 100));
    // The kind completes the store key, so with the fallback prefix kind 4 is credited as
    // CountCardTranform4.
    nameCard += std::to_string(idCard);
}

void FormCardTransform::OpenGift() {
    RandomTypeCard();
    Earn_gift::Earn(nameCard, 1);
    if (formTranformer) formTranformer->UpdateCard();
    if (FormOpenBoxOrCard* opening = controller ? controller->formOpenBoxOrCard.get() : nullptr) {
        opening->HieuUng(21 + idCard, 1, 1, CardOrBox::card);
        opening->Open();
    }
}

void FormCardTransform::OpenPopUpCannotOpen() {
    FormNotification* note = controller ? controller->formNotification.get() : nullptr;
    if (!note) return;
    note->SetText(Words("ComeBacktomorrow"));
    note->Open();
}
