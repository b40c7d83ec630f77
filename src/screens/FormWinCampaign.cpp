/*
 * Runs the campaign victory screen: Open puts the gift box on offer and lets the pacing component
 * decide on it, and the Update methods fill labels that the scene may leave empty. The box is paid
 * along one path, from the button through the rewarded video to OnRewardAdcallback. That callback
 * relies on boxOffered_, set by Open, and on the box still being active, so one showing pays at
 * most once. The world rank form opens and closes with the screen.
 */
#include "screens/FormWinCampaign.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/NumberFormat.h"
#include "progression/FormGiftBoxOnVictory.h"
#include "screens/GiftBoxPacing.h"
#include "services/Dorv_Interface.h"
#include "services/FormAchievementGoogle.h"

using namespace platform;

namespace {

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Null when no battle controller exists or it has no rank form; callers then leave the rank out.
FormAchievementGoogle* WorldRank() {
    Done_GameController* c = Done_GameController::Current;
    return c ? c->formAchievementGoogle.get() : nullptr;
}

}  // namespace

void FormWinCampaign::Open() {
    FormBase::Open();
    // The box is shown before the pacing check runs, so that GiveBoxReward has the last word on
    // whether it stays.
    if (objGiftBox) objGiftBox->SetActive(true);
    boxOffered_ = objGiftBox.get() != nullptr;
    if (giftBox) giftBox->GiveBoxReward();
    if (chickenThighs) chickenThighs->SetActive(true);
    if (FormAchievementGoogle* rank = WorldRank()) {
        rank->Open();
        if (btnWorldRank) rank->SetBtnPosition(*btnWorldRank);
        if (TextWordRank) rank->SetPositionText(*TextWordRank);
    }
}

void FormWinCampaign::Close() {
    FormBase::Close();
    if (chickenThighs) chickenThighs->SetActive(false);
    if (FormAchievementGoogle* rank = WorldRank()) rank->Close();
}

void FormWinCampaign::UpdateTxtCoin(const std::string& text) { Write(txtCoin, text); }
void FormWinCampaign::Updatetotal_victory(const std::string& text) { Write(total_victory, text); }
void FormWinCampaign::UpdateScore(const std::string& text) { Write(scoreWin, text); }
void FormWinCampaign::UpdateTimeTotal(int time) { Write(timeTotal, std::to_string(time)); }
void FormWinCampaign::UpateHighScore(const std::string&) {}

void FormWinCampaign::Add(int begin, int end, int step) { StartRoutine(IEIncScore(begin, end, bonus_victory, step)); }

Routine FormWinCampaign::IEIncScore(int current, int end, Ref<Text> text, int step) {
    // A step that is not positive would never reach the end.
    if (step <= 0) co_return;
    // The integer quotient `1 / end` is 1 only for an end of 1. With end 1 and step 1, q is 1 and
    // the wait is one second; with end 500 and step 50, q is 10 but w is 0, so each step takes a
    // frame.
    const int q = end / step;
    while (current < end) {
        current += step;
        Write(text, NumberFormat::Grouped(static_cast<int64_t>(current)));
        // Whole-number pacing: no wait for every end above 1; an end of 0 or below has none either.
        const int w = end > 0 ? (1 / end) * q : 0;
        if (w > 0)
            co_await Seconds(static_cast<float>(w));
        else
            co_await NextFrame();
    }
}

void FormWinCampaign::_OnClickGetReward() {
    Dorv_Interface* ads = Dorv_Interface::Current;
    if (!ads) return;
    // The video completes later, when this screen may be gone, so the callback holds a Ref and
    // tests it instead of using a bare `this`.
    Ref<FormWinCampaign> self(this);
    ads->ShowVideoAd(kGiftBoxVideo, [self] {
        if (self) self->OnRewardAdcallback();
    });
}

std::pair<std::string, int> FormWinCampaign::GiftBoxReward(bool isNewLevel, int r, int tiencong, float goldFactor) {
    return GiftBoxPacing::Reward(isNewLevel, r, tiencong, goldFactor);
}

void FormWinCampaign::OnRewardAdcallback() {
    // A completion with no box on offer (hidden by the pacing, or already claimed) pays nothing.
    if (!boxOffered_ || !objGiftBox || !objGiftBox->activeSelf()) {
        Log::Info("FormWinCampaign: no gift box is offered; the video pays nothing");
        return;
    }
    // Cleared before anything is paid, so a second completion stops at the check above.
    boxOffered_ = false;
    Done_GameController* c = Done_GameController::Current;
    objGiftBox->SetActive(false);
    const bool isNew = c && c->isNewLevel;
    // A replayed level keeps the old roll, which does no harm because Reward ignores the roll
    // there.
    if (isNew) RandomTypeOfRewardVictory = Random::Range(0, 100);
    const auto [key, amount] =
        GiftBoxReward(isNew, RandomTypeOfRewardVictory, c ? c->tiencong : 0, Random::Range(0.7f, 1.2f));
    kk = {key};
    ss = {amount};
    // The credit and the pacing keys change in one call, so one commit holds both.
    Earn_gift::Earn(key, amount);
    GiftBoxPacing::Claimed();
    if (c) c->HieuUngNhanTien(kk, ss);
}
