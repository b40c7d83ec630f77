/*
 * Offers another life and carries out the revive once it is earned by video or paid in gold or
 * gems. The controller's solandunghoisinh steers the pay button: at 0 the gold price applies, from
 * 1 on the gem price, and the paid daily challenge uses gems throughout. Both paid branches check
 * the balance first, then take the price, raise the counter, bring back the battle display and
 * restart play through the controller. The video branch stops the game clock, and RewardCallBack
 * revives without charging.
 */
#include "screens/FormSaveMe.h"

#include <algorithm>
#include <cmath>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/NumberFormat.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormAllButon.h"
#include "screens/FormBoss.h"
#include "screens/FormDefeat.h"
#include "screens/FormDefeatBoss.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

// The form's own reference wins and the current controller is the fallback; the result can still
// be null, so callers test it.
Done_GameController* Controller(const Ref<Done_GameController>& own) {
    return own ? own.get() : Done_GameController::Current;
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// The battle display back with the layout of the mode.
void ShowDisplay(Done_GameController& c) {
    FormParameterCampaign* display = c.formParameterCampaign;
    if (!display) return;
    // Open hides both layouts, so the one for the mode has to be shown after it.
    display->Open();
    Show(c.typePlay == TypePlay::boss ? display->gridBoss : display->gridCampaign, true);
}

void CloseCoinBar(Done_GameController& c) {
    if (c.formCoinGem) c.formCoinGem->Close();
}

void RefreshCoinBar(Done_GameController& c) {
    if (c.formCoinGem) c.formCoinGem->UpdateGold();
}

// The defeat screen to close depends on the mode: boss fights have their own, and all other modes
// share formDefeat.
void CloseEndScreens(Done_GameController& c) {
    if (c.formAllButon) c.formAllButon->Close();
    if (c.typePlay == TypePlay::boss) {
        if (c.formDefeatBoss) c.formDefeatBoss->Close();
    } else if (c.formDefeat) {
        c.formDefeat->Close();
    }
}

}  // namespace

void FormSaveMe::Open() {
    FormBase::Open();
    Tweens::Scale(transform(), 1.0f, 0.5f);
}

void FormSaveMe::Close() {
    // Open only sets the target scale of its tween, so the zero scale left here is what the next
    // opening grows from.
    transform().SetLocalScale(Vector3(0.0f, 0.0f, 0.0f));
    FormBase::Close();
}

// Prices the revive as a share of what the level pays. Without a controller, or in boss mode
// without a boss level of 1 to 3, the price is 0.
float FormSaveMe::GoldPrice() const {
    const Done_GameController* c = Controller(controller);
    if (!c) return 0.0f;
    if (c->typePlay == TypePlay::boss) {
        const FormBoss* bosses = c->UIcontrol ? c->UIcontrol->formBoss.get() : nullptr;
        const int s = bosses ? bosses->showing_boss : 0;
        const int L = bosses ? bosses->level_start : 0;
        const int S = Store::GetInt("Start_Boss" + std::to_string(s));
        const int extra = L == 1 ? 1000 : L == 2 ? 1500 : L == 3 ? 2500 : -1;
        if (extra < 0) return 0.0f;
        // Boss 2 at level 1 gives 500 * 2 + 1000 = 2000.
        const float reward = static_cast<float>(500 * s + extra);
        // A stored value below the level being played charges 80% of the full reward, 1600 in that
        // example. Otherwise the reward counts as 20 plus a tenth of it, so 220, and the price is
        // 176.
        if (S < L) return 0.8f * reward;
        return 0.8f * std::trunc(20.0f + 0.1f * reward);
    }
    const int m = c->mandangchon;
    bool isNew = false;
    // At difficulty 0 a mission is new when it is the one "level_name" points at. The harder
    // difficulties keep one key per mission, such as "level_name_hard12", and 0 there means new.
    if (c->difficulty == 0)
        isNew = m == Store::GetInt("level_name");
    else
        isNew = Store::GetInt((c->difficulty == 1 ? "level_name_hard" : "level_name_hell") + std::to_string(m)) == 0;
    // The share falls as missions advance and reaches 0 from mission 60 on, where the floor below
    // becomes the whole price.
    const float band = m <= 14 ? 0.8f : m <= 29 ? 0.7f : m <= 44 ? 0.6f : m <= 59 ? 0.5f : 0.0f;
    const float factor = band * (c->difficulty == 1 ? coefficientMonneyHard : c->difficulty == 2 ? coefficientMonneyHell : 1.0f);
    const int base = isNew ? 150 * m + 1050 : (m == 0 ? 20 : 15 * m + 125);
    const int price = static_cast<int>(factor * static_cast<float>(base));
    // Each floor equals the difficulty 0 price of the last mission in the band before, so a revive
    // does not get cheaper when the share drops. New mission 14 costs 0.8 * 3150 = 2520; mission
    // 15 would come to about 2310 and is lifted to 2520. If the band limits, shares or base
    // formula change, both tables must be worked out again.
    static constexpr int kNewFloors[] = {0, 2520, 3780, 4590};
    static constexpr int kOldFloors[] = {0, 268, 392, 471};
    const int bandIndex = m < 15 ? 0 : m < 30 ? 1 : m < 45 ? 2 : 3;
    const int floor = isNew ? kNewFloors[bandIndex] : kOldFloors[bandIndex];
    Log::Debug("mandangchon", m, "    ", price, "    ", floor);
    // New mission 10 at difficulty 0 has a base of 2550, a price of 2040 and a floor of 0, so 2040
    // is returned.
    return static_cast<float>(std::max(price, floor));
}

// Picks the price from the number of revives already paid for, so it must be read before that
// counter rises.
int FormSaveMe::GemPrice() const {
    const Done_GameController* c = Controller(controller);
    if (!c) return 0;
    const int n = c->solandunghoisinh;
    // The paid daily challenge has fixed prices of 30 and then 60 gems and does not need the price
    // holder used below.
    if (c->typePlay == TypePlay::dailyChallengerPaid) return n == 0 ? 30 : n == 1 ? 60 : 0;
    const watchtoEarnCoins* t = c->watchToEarnCoin ? c->watchToEarnCoin.get() : watchtoEarnCoins::Current;
    if (!t) return 0;
    switch (n) {
        case 1: return t->Revival_Gems_Number;
        case 2: return t->Revival_Gems_Number1;
        case 3: return t->Revival_Gems_Number2;
        case 4: return t->Revival_Gems_Number3;
        // Counts above 4 stay at the last price.
        default: return t->Revival_Gems_Number4;
    }
}

// Changes the display only. Add_turn_by_2k_gold chooses its currency from the revive count and the
// mode, so the caller has to pass the isCoin that matches that choice.
void FormSaveMe::SetGoldHoiSinh(bool isCoin) {
    if (anhgemHoiSinh) anhgemHoiSinh->sprite = isCoin ? goldImage : gemImage;
    const int64_t price = isCoin ? static_cast<int64_t>(GoldPrice()) : GemPrice();
    if (GoldHoiSinh) GoldHoiSinh->SetText(NumberFormat::Grouped(price));
}

void FormSaveMe::UpdateCountDownTime(const std::string& text) {
    if (countDownTime) countDownTime->SetText(text);
}

void FormSaveMe::OnClickWatchAds() {
    Dorv_Interface* services = Dorv_Interface::Current;
    // Kept as a Ref because the callback below captures it and may run long after this method has
    // returned.
    Ref<Done_GameController> c = Controller(controller);
    if (!services) return;
    const bool opened = services->ShowVideoAd(
        0, [services] { services->OnRewardAdcallback(); },
        [c] {
            if (c) c->OnContinueCountTime();
        });
    // Without a video the countdown goes on: stopping the clock would leave the offer frozen.
    if (opened) Time::SetScale(0.0f);
}

// The video's revive: it takes no gold or gems and leaves solandunghoisinh alone here.
void FormSaveMe::RewardCallBack() {
    Done_GameController* c = Controller(controller);
    if (!c) return;
    c->congmang(2);
    c->WatchAdsToAddturn();
    CloseCoinBar(*c);
    c->hoisinh();
    Ref<Done_GameController> held(c);
    // The bullet change waits two seconds after the revive, and the controller is tested again
    // when the delay ends.
    CallLater("TrungGian", 2.0f, [held] {
        if (held) held->Addition_Bullet(-1);
    });
    FormBase::Close();
}

void FormSaveMe::Add_turn_by_2k_gold() {
    Done_GameController* c = Controller(controller);
    if (!c) return;
    Dorv_Interface* services = Dorv_Interface::Current;
    const bool paidDaily = c->typePlay == TypePlay::dailyChallengerPaid;
    // The paid daily challenge prices every revive in gems, the first one included.
    if (c->solandunghoisinh >= 1 || paidDaily) {
        // Read before solandunghoisinh goes up below; afterwards GemPrice would give the price of
        // the following revive.
        const int price = GemPrice();
        // Too few gems leave the balance, the counter and the offer as they were and only bring up
        // the buy-more popup.
        if (Store::GetInt("gem") < price) {
            Show(c->buymore2, true);
            return;
        }
        if (services) services->LogEventString("RevivalByGem");
        ShowDisplay(*c);
        CloseCoinBar(*c);
        Show(c->Dark_ground_ingame, false);
        c->is_check_time = true;
        // A negative amount takes from the balance. The coin bar reads the stored values, so it is
        // refreshed after this.
        Earn_gift::Earn("gem", -price);
        c->solandunghoisinh += 1;
        RefreshCoinBar(*c);
        CloseEndScreens(*c);
        Close();
        c->congmang(2);
        c->hoisinh();
        c->Game_state = true;
        c->StartCountTime();
        return;
    }
    // Until "TutorialSaveMe" is stored the gold revive costs 0, which a balance of 0 also covers.
    const float price = Store::HasKey("TutorialSaveMe") ? GoldPrice() : 0.0f;
    if (price <= static_cast<float>(Store::GetInt("gold"))) {
        CloseCoinBar(*c);
        if (services) services->LogEventString("RevivalByGold");
        c->solandunghoisinh += 1;
        ShowDisplay(*c);
        Show(c->Dark_ground_ingame, false);
        c->is_check_time = true;
        Earn_gift::Earn("gold", -static_cast<int>(price));
        RefreshCoinBar(*c);
        CloseEndScreens(*c);
        c->congmang(2);
        c->hoisinh();
        Close();
        c->Game_state = true;
        c->StartCountTime();
        if (services) services->Respawn();
    } else {
        // Not enough gold: nothing is charged and the offer stays open behind the popup and the
        // two shop buttons.
        FormMiniShop* shop = c->UIcontrol ? c->UIcontrol->formMiniShop.get() : nullptr;
        if (shop) Show(shop->buymore1, true);
        Show(c->FreeBtnFAQ, true);
        Show(c->ShopBtnFAQ, true);
    }
}

