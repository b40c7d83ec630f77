/*
 * Shows what a lost daily run paid and offers the next one. Open fills the texts for the run's
 * kind while the content is still to be revealed, then OpenDelay brings up the content, the shared
 * buttons and the offer in steps. Kind and amounts come from formDailyChalenger, which has to keep
 * them from the run's start.
 */
#include "screens/FormDefeatDailyChallenger.h"

#include "battle/Done_GameController.h"
#include "foundation/LocalizationManager.h"
#include "screens/FormAllButon.h"

using namespace platform;

namespace {

std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

FormDefeatDailyChallenger::FormDefeatDailyChallenger() {
    isDelayClose = true;
    strBack = "default";
}

FormDefeatDailyChallenger::TypeResult FormDefeatDailyChallenger::Kind() const {
    // With no daily form linked the run counts as free, so the x2 offer is shown.
    return formDailyChalenger ? formDailyChalenger->typeResult : TypeResult::free;
}

void FormDefeatDailyChallenger::Open() {
    if (txtYourReward) txtYourReward->SetFontStyle(FontStyle::Italic);
    ShowAndEarnGift(Kind());
    FormBase::Open();
    Show(AllVic, false);
    StartRoutine(OpenDelay());
}

void FormDefeatDailyChallenger::ShowAndEarnGift(TypeResult t) {
    // Both offer buttons start hidden, and OpenDelay later shows at most one of them.
    Show(btnx2, false);
    Show(btnX4, false);
    Show(bgrDark, false);
    // The x4 run is the last of the day, so the text points to tomorrow. A free run leads to the
    // x2 offer and an x2 run to the x4 offer.
    if (t == TypeResult::x4) {
        if (dix) dix->SetAlignment(TextAlign::MiddleCenter);
        Write(txtYourReward, "");
        Write(dix, Localized("ComeBacktomorrow"));
    } else {
        const bool free = t == TypeResult::free;
        for (auto& image : allX2) {
            if (!image) continue;
            image->gameObject().SetActive(true);
            image->sprite = free ? X2 : X4;
        }
        // Both branches set the alignment because the label is shared and would otherwise keep the
        // one from an earlier opening.
        if (dix) dix->SetAlignment(TextAlign::MiddleLeft);
        Write(txtYourReward, Localized(free ? "Playagain2" : "Playagain4"));
        Write(dix, Localized(free ? "ThisTimeYouWillGetX2" : "ThisTimeYouWillGetX4"));
        Show(bgrDark, true);
    }
    // This only writes the amounts into the labels; no balance is changed here.
    SetGift();
    if (Done_GameController* c = Done_GameController::Current)
        if (c->RayCastTarget_NoColor) c->RayCastTarget_NoColor->SetActive(false);
}

void FormDefeatDailyChallenger::SetGift() {
    if (!formDailyChalenger) return;
    Write(txtCoin, std::to_string(formDailyChalenger->coin));
    Write(txtGem, std::to_string(formDailyChalenger->gem));
    Write(txtCard, std::to_string(formDailyChalenger->card));
}

Routine FormDefeatDailyChallenger::OpenDelay() {
    // The content appears after 0.1 seconds and the buttons after 0.6 in all.
    co_await Seconds(0.1f);
    Show(AllVic, true);
    co_await Seconds(0.5f);
    if (formAll) {
        formAll->Open();
        if (formAll->HomeBtn) formAll->HomeBtn->SetActive(true);
    }
    // The kind is read again after the waits. For x4 neither test holds, so no offer button
    // appears.
    const TypeResult t = Kind();
    if (t == TypeResult::x2) Show(btnX4, true);
    if (t == TypeResult::free) Show(btnx2, true);
}
