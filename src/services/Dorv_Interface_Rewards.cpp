// The reward table: what a watched video of each reward id grants.
#include "services/Dorv_Interface.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/FormDailyGift.h"
#include "progression/FormFighter.h"
#include "progression/FormLuckyBox.h"
#include "progression/OpenLuckyBox.h"
#include "progression/SuperAds.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormSaveMe.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormWinCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

// A link of the scene that a reward needs; absent means broken scene data: say which.
template <class T>
T* Need(T* link, int id, const char* what) {
    // Hands the link back unchanged, null included, so a caller can test it and have the gap
    // logged in one expression.
    if (!link)
        Log::Warning("Dorv_Interface: reward ", id, " needs ", what,
                     ", which the scene does not have");
    return link;
}

void AddOne(const std::string& key) {
    Store::SetInt(key, Store::GetInt(key) + 1);
}

}  // namespace

// Dispatches on RewardId, which must still hold the id of the watched video when this runs. A
// missing scene link skips only its own grant: the event of that case, FireEventShowRewardAds and
// the coin bar refresh still follow, as the last two do for ids that grant nothing.
void Dorv_Interface::OnRewardAdcallback() {
    // One copy serves the switch and the warnings, so they agree even if a called screen changes
    // RewardId meanwhile.
    const int id = RewardId;
    Done_GameController* c = controller.get();
    FormFighter* fighter = UI ? UI->formFighter.get() : nullptr;
    switch (id) {
        case 0:
            if (Need(c ? c->formSaveMe.get() : nullptr, id, "the revive offer"))
                c->formSaveMe->RewardCallBack();
            LogEventString("Reward_Replay");
            break;
        case 1:
            if (Need(c ? c->formShowX2Coin.get() : nullptr, id, "the double-coins offer"))
                c->formShowX2Coin->X2CoinByVideoAllOption();
            LogEventString("X2Coin_by_video");
            break;
        case 3:
        case 5:
        case 6:
        case 7:
            // These four ids share a cooldown check, so they are paid in one place instead of in
            // their own cases.
            ShopStyleGrant(id);
            break;
        case 4:
            if (Need(watch.get(), id, "the timed-reward holder")) watch->VideoLucKyWheel();
            LogEventString("Reward_LuckyWheel");
            break;
        case 8:
            if (Need(controlSkin.get(), id, "the skins component")) controlSkin->TestFighter(0);
            break;
        case 9:
            if (Need(controlSkin.get(), id, "the skins component")) controlSkin->TestFighter();
            break;
        case 10:
            if (Need(fighter, id, "the fighter hangar")) fighter->Upgrade_power_By_Video();
            LogEventString("UpgradeByVideo");
            break;
        case 11:
            if (Need(fighter, id, "the fighter hangar")) fighter->Upgrade_LimitLV_By_Video();
            LogEventString("UpgradeByVideo");
            break;
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: {
            // Ids 12 to 16 stand for boxes 0 to 4. Id 14 gives kind 2, and the event below counts
            // from one, so it is logged as OpenBox_3byVideo.
            const size_t kind = static_cast<size_t>(id - 12);
            FormLuckyBox* boxes =
                Need(UI ? UI->formLuckyBox.get() : nullptr, id, "the lucky-box screen");
            // A list too short for kind gives null here, which the next Need reports. A missing
            // screen has been reported already, so boxes is tested first to avoid a second
            // warning.
            OpenLuckyBox* box =
                boxes && kind < boxes->LuckyBox.size() ? boxes->LuckyBox[kind].get() : nullptr;
            if (boxes && Need(box, id, "its lucky box")) box->ByVideo();
            LogEventString("OpenBox_" + std::to_string(id - 11) + "byVideo");
            break;
        }
        case 17:
            RandomCoins();
            break;
        case 18:
            if (Need(UI ? UI->formDailyGift.get() : nullptr, id, "the daily gift"))
                UI->formDailyGift->DisableX2();
            LogEventString("X2_DailyGift");
            break;
        case 20:
            if (Need(c ? c->formWinCampaign.get() : nullptr, id, "the campaign victory screen"))
                c->formWinCampaign->OnRewardAdcallback();
            break;
        case 21:
            if (Need(SuperAds::curent, id, "the daily video panel")) SuperAds::curent->WatchAds();
            break;
        default:
            break;  // 2, 19 and ids outside the table grant nothing
    }
    FireEventShowRewardAds();
    // The refresh goes through the running controller and not the scene link used by the grants,
    // so it does not depend on that link being set.
    Done_GameController* current = Done_GameController::Current;
    if (current && current->formCoinGem)
        current->formCoinGem->UpdateGold();
    else
        Log::Warning("Dorv_Interface: no coin bar to refresh after reward ", id);
}

// Pays the rewards bound to a cooldown: first the RewardDue check, then the currency and the
// stored counter, then the Click call on the watch link, and last the sound and the fly-in. The
// amounts come from the current holder while the Click calls go through the scene's own link, so
// each is checked for itself.
void Dorv_Interface::ShopStyleGrant(int id) {
    watchtoEarnCoins* holder = watchtoEarnCoins::Current;
    if (!Need(holder, id, "the timed-reward holder")) return;
    // A stale button or a repeated completion while the cooldown runs pays nothing.
    if (!holder->RewardDue(id)) {
        Log::Info("Dorv_Interface: reward ", id, " is cooling down; nothing is granted");
        return;
    }
    switch (id) {
        case 3:
            AddOne("Q112");
            Earn_gift::Earn("gold", holder->NumberReward_ReceivedCoins_ShopCoins);
            // Ids 3, 5, 6 and 7 pair with Click, Click2, Click3 and Click4. A new shop id needs
            // its own case here, an arm in the amount choice below and a label in
            // OnRewardAdcallback.
            if (Need(watch.get(), id, "the timed-reward holder link")) watch->Click();
            break;
        case 5:
            AddOne("Q112");
            Earn_gift::Earn("gold", holder->NumberReward_ReceivedCoins_FreeShop);
            if (Need(watch.get(), id, "the timed-reward holder link")) watch->Click2();
            break;
        case 6:
            AddOne("Q113");
            Earn_gift::Earn("gem", holder->NumberReward_ReceivedGems_FreeShop);
            if (Need(watch.get(), id, "the timed-reward holder link")) watch->Click3();
            break;
        case 7:
            Earn_gift::Earn("gem", holder->NumberReward_ReceivedGems_ShopGems);
            AddOne("Q113");
            if (Need(watch.get(), id, "the timed-reward holder link")) watch->Click4();
            break;
        default:
            return;
    }
    if (gold) gold->Play();
    const bool coins = id == 3 || id == 5;
    // Must name the same amount as the one earned above. The last arm can stand for id 7 because
    // the switch has already returned for every id but these four.
    FlyIn(coins ? "gold" : "gem", id == 3   ? holder->NumberReward_ReceivedCoins_ShopCoins
                                  : id == 5 ? holder->NumberReward_ReceivedCoins_FreeShop
                                  : id == 6 ? holder->NumberReward_ReceivedGems_FreeShop
                                            : holder->NumberReward_ReceivedGems_ShopGems);
    if (id == 3) LogEventString("Reward_ShopCoins");
    if (id == 5) LogEventString("Reward_ShopFree");
}

void Dorv_Interface::RandomCoins() {
    // Starting at 1 keeps the very first video out of the richer range, because 0 % 6 would be 0.
    if (!Store::HasKey("CountVideoCoinRandom")) Store::SetInt("CountVideoCoinRandom", 1);
    const int count = Store::GetInt("CountVideoCoinRandom");
    // Every sixth video draws from the richer range: counts 1 to 5 use Range(200, 600), count 6
    // uses Range(600, 1500), and count 7 is back to the lower one.
    const int amount = count % 6 == 0 ? Random::Range(600, 1500) : Random::Range(200, 600);
    Earn_gift::Earn("gold", amount);
    FlyIn("gold", amount);
    Done_GameController* c = controller.get();
    // The coins are already paid at this point, so a missing offer only means that there is no
    // object to hide.
    if (Need(c ? c->formShowX2Coin.get() : nullptr, 17, "the double-coins offer") &&
        c->formShowX2Coin->addCointUpTo)
        c->formShowX2Coin->addCointUpTo->SetActive(false);
    // Raised after the draw, so the stored value is the number of the next video.
    Store::SetInt("CountVideoCoinRandom", count + 1);
    LogEventString("RandomCoin_by_Video");
}

void Dorv_Interface::FlyIn(const std::string& key, int amount) {
    kk = {key};
    ss = {amount};
    // The callers grant the currency before they come here, so without a controller the fly-in is
    // lost but not the reward.
    if (controller)
        controller->HieuUngNhanTien(kk, ss);
    else
        Log::Warning("Dorv_Interface: no battle controller to show the reward fly-in");
}
