/*
 * Pays gold for a limited number of videos a day and gives four bundles for a running total of
 * videos. RequestVideo marks a request and shows the ad, and WatchAds uses up that mark before it
 * pays and raises both counters. EarnBigAds pays a bundle once its threshold in mauSo is reached,
 * and claiming the last one starts the total over. The Update methods redraw the panel from the
 * store, so they run after the values have changed.
 */
#include "progression/SuperAds.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormTilleCoinAndGem.h"
#include "services/Dorv_Interface.h"

using namespace platform;

// Keys and amounts are parallel: EarnBigAds reads both with one index, so each case needs lists of
// equal length. An unknown number empties both.
void SuperAds::Bundle(int no, std::vector<std::string>& keys, std::vector<int>& amounts) {
    switch (no) {
        case 0: keys = {"gem", "gold", "CountNormalBox"}; amounts = {2, 3000, 1}; break;
        case 1: keys = {"gem", "gold", "CountEpicBox"}; amounts = {5, 5000, 1}; break;
        case 2: keys = {"gem", "gold", "CountSuperRareBox"}; amounts = {10, 20000, 1}; break;
        case 3: keys = {"gem", "gold", "CountMysticBox"}; amounts = {20, 40000, 1}; break;
        default: keys.clear(); amounts.clear(); break;
    }
}

void SuperAds::OnCreate() {
    kk = {"gold"};
    ss = {0};
    // The first instance stays current. A later one destroys its own object and leaves curent
    // alone.
    if (curent && curent != this) {
        Destroy(&gameObject());
        return;
    }
    curent = this;
}

void SuperAds::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the reference to the instance still in
    // use.
    if (curent == this) curent = nullptr;
}

void SuperAds::OnFirstFrame() {
    if (!watchAdsPerday) return;
    Button* b = watchAdsPerday->GetComponent<Button>();
    if (!b) b = &watchAdsPerday->AddComponent<Button>();
    Ref<SuperAds> self(this);
    // The listener belongs to the button, which may outlast this component, so it tests the
    // reference first.
    b->onClick.AddListener([self] {
        if (self) self->RequestVideo();
    });
}

void SuperAds::RequestVideo() {
    Dorv_Interface* facade = cC_Interface ? cC_Interface.get() : Dorv_Interface::Current;
    if (!facade) return;
    // Set before the ad is shown, so a reward that arrives during the call is still accepted.
    requested = true;
    facade->ShowVideoAd(kWatchRewardId, facade->RewardCallback());
}

void SuperAds::WatchAds() {
    if (!requested) {
        Log::Warning("Daily video panel: a video 21 reward came without a request of the watch button; nothing paid");
        return;
    }
    // Cleared before the daily limit is tested, so one request pays at most once and a refused
    // reward uses it up too.
    requested = false;
    if (Store::GetInt("CountVideoPerDay") >= kVideosPerDay) {
        Log::Info("Daily video panel: today's ", kVideosPerDay, " videos are used; nothing paid");
        UpdateAds();
        return;
    }
    Earn_gift::Earn("CountVideoPerDay", 1);
    Earn_gift::Earn("CountVideoBigAds", 1);
    // The gold bounds grow by a tenth of their base per level: level 1 gives 100 and 300, level 11
    // has f = 2 and gives 200 and 600.
    const float f = 1.0f + static_cast<float>(Store::GetInt("level_name") - 1) * 0.1f;
    const int lo = static_cast<int>(100.0f * f);
    const int hi = static_cast<int>(300.0f * f);
    const int amount = Random::Range(lo, hi);
    Earn_gift::Earn("gold", amount);
    ss = {amount};
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    if (c) c->HieuUngNhanTien(kk, ss);
    UpdateAds();
}

void SuperAds::UpdateAds() {
    const int today = Store::GetInt("CountVideoPerDay");
    if (countVideoPerDay) countVideoPerDay->SetText(std::to_string(today) + "/" + std::to_string(kVideosPerDay));
    const bool used = today >= kVideosPerDay;
    if (watchAdsPerday) watchAdsPerday->SetActive(!used);
    if (UnWatchAdsPerday) UnWatchAdsPerday->SetActive(used);
    Log::Debug(used ? "Vaoday1" : "Vaoday");
    UpdateBigAds();
    UpdateTick();
}

void SuperAds::UpdateBigAds() {
    const int a = Store::GetInt("CountVideoBigAds");
    auto text = [this](int i, int shown) {
        if (countVideoBigAds[i]) countVideoBigAds[i]->SetText(std::to_string(shown) + "/" + std::to_string(mauSo[i]));
    };
    if (a >= 100) {
        SetBoxLightDard(4);
        if (progress) progress->fillAmount = 1.0f;
        return;
    }
    int lights = 0;
    float fill = 0.0f;
    if (a < 10) {
        fill = static_cast<float>(a) * 0.025f;
        Log::Debug("count ", a);
    } else if (a < 20) {
        lights = 1;
        fill = 0.25f + static_cast<float>(a - 10) * 0.025f;
        Log::Debug("count2 ", a);
    } else if (a < 50) {
        lights = 2;
        fill = 0.5f + static_cast<float>(a - 20) * 0.00625f;
        Log::Debug("count3 ", a);
    } else {
        lights = 3;
        fill = 0.75f + static_cast<float>(a - 50) * 0.005f;
        Log::Debug("count4 ", a);
    }
    // A total of 15 lights one box and fills 0.25 + 5 * 0.025 = 0.375 of the bar. Label 0 then
    // shows its threshold as reached, while the others show 15 against theirs.
    SetBoxLightDard(lights);
    if (progress) progress->fillAmount = fill;
    for (int i = 0; i < 4; ++i) text(i, i < lights ? mauSo[i] : a);
}

void SuperAds::SetBoxLightDard(int count) {
    for (int i = 0; i < 4; ++i)
        if (lightBox[i]) lightBox[i]->SetActive(i < count);
}

void SuperAds::UpdateTick() {
    for (int i = 0; i < 4; ++i)
        if (tick[i]) tick[i]->SetActive(Store::GetInt("EarnedBigAds" + std::to_string(i)) == 1);
}

void SuperAds::EarnBigAds(int no) {
    if (no < 0 || no > 3) return;
    const std::string claimed = "EarnedBigAds" + std::to_string(no);
    // A claim needs both the threshold reached and the flag not yet set, so a second press pays
    // nothing.
    if (Store::GetInt("CountVideoBigAds") < mauSo[no] || Store::GetInt(claimed) == 1) {
        Log::Info("Daily video panel: box ", no, " is not open to claim");
        return;
    }
    Store::SetInt(claimed, 1);
    Bundle(no, TypeEarnBigAds, slEarnBigAds);
    for (size_t i = 0; i < TypeEarnBigAds.size(); ++i) Earn_gift::Earn(TypeEarnBigAds[i], slEarnBigAds[i]);
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    if (c) {
        c->HieuUngNhanTien(TypeEarnBigAds, slEarnBigAds);
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
    }
    // Comes after the payment and the claimed flag, because the reset deletes all four flags, this
    // one included. The ticks are redrawn afterwards to show the new round.
    if (no == 3) ResetBigAds();
    UpdateTick();
}

void SuperAds::ResetBigAds() {
    for (int i = 0; i < 4; ++i) Store::DeleteKey("EarnedBigAds" + std::to_string(i));
    Store::DeleteKey("CountVideoBigAds");
    UpdateBigAds();
}

void SuperAds::ResetAdsNewDay() {
    gameObject().SetActive(true);
    // Only the day's count is dropped; the running total for the bundles carries over to the next
    // day.
    Store::DeleteKey("CountVideoPerDay");
    UpdateAds();
}
