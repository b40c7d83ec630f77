#include "progression/FormGiftBoxOnVictory.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"
#include "screens/GiftBoxPacing.h"
#include "services/Dorv_Interface.h"

using namespace platform;

void FormGiftBoxOnVictory::GiveBoxReward() {
    // The first levels leave the box as it is; a box left showing is on offer.
    if (Store::GetInt("level_name") < 2) {
        offered_ = gameObject().activeSelf();
        return;
    }
    const bool show = GiftBoxPacing::Check();
    offered_ = show;
    gameObject().SetActive(show);
}

void FormGiftBoxOnVictory::ShowVideoAds() {
    Dorv_Interface* facade = Dorv_Interface::Current;
    if (!facade) return;
    Ref<FormGiftBoxOnVictory> self(this);
    facade->ShowVideoAd(kVideoId, [self] {
        if (self) self->OnRewardAdcallback();
    });
}

void FormGiftBoxOnVictory::OnRewardAdcallback() {
    // A completion with no box offered, or a second one, pays nothing.
    if (!offered_ || !gameObject().activeSelf()) {
        Log::Info("FormGiftBoxOnVictory: no box is offered; the video pays nothing");
        return;
    }
    offered_ = false;
    gameObject().SetActive(false);
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    const bool isNew = c && c->isNewLevel;
    const int roll = isNew ? Random::Range(0, 100) : 0;
    const auto [key, amount] = GiftBoxPacing::Reward(isNew, roll, c ? c->tiencong : 0, Random::Range(0.7f, 1.2f));
    kk = {key};
    ss = {amount};
    // The credit and the pacing keys change in the same frame, so one commit holds both.
    Earn_gift::Earn(key, amount);
    GiftBoxPacing::Claimed();
    if (c) c->HieuUngNhanTien(kk, ss);
}
