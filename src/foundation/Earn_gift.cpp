/*
 * Changes stored counters and, for the names "gold" and "gem", also the running totals that Totals
 * gathers into one record. Earn writes the balance first, then the total, and calls Up last, so
 * the bar refresh and the logged record both come after the new values are stored. Other names
 * change only their own key.
 */
#include "foundation/Earn_gift.h"

#include "battle/DeveloperSwitch.h"
#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/Store.h"
#include "screens/FormTilleCoinAndGem.h"

using namespace platform;

namespace {

// Adds to the collect total for a gain and to the spend total for anything below 1.
void KeepTotal(const char* collectKey, const char* spendKey, int count) {
    // A count of 0 picks the spend key and adds nothing. Spending keeps its sign: -30 on a spend
    // total of -50 stores -80.
    const char* key = count >= 1 ? collectKey : spendKey;
    const int total = Store::GetInt(key) + count;
    Store::SetInt(key, total);
    Log::Info(key, total);
}

}  // namespace

void Earn_gift::Earn(const std::string& name, int count) {
    Store::SetInt(name, Store::GetInt(name) + count);
    if (name == "gold") {
        KeepTotal("GoldCollect", "GoldSpend", count);
        Up();
    } else if (name == "gem") {
        KeepTotal("GemCollect", "GemSpend", count);
        Up();
    }
}

void Earn_gift::EarnFloat(const std::string& name, float count) {
    Store::SetFloat(name, Store::GetFloat(name) + count);
}

UpToCloudEndGame Earn_gift::Totals() {
    UpToCloudEndGame r;
    r.UserName = DeveloperSwitch::Has("YouAreHacker") ? "YouAreHacker_Android" : Store::GetString("UserName");
    r.Platform = "Android";
    r.FbId = Store::GetString("FBId");
    r.TotalScore = Store::GetInt("totalscore");
    r.HighestWave = Store::GetInt("highscore200");
    r.StarBoss = Store::GetInt("totalstar");
    r.DeviceID = Device::uniqueId();
    r.LevelPass = Store::GetInt("level_name");
    r.GoldCollect = Store::GetInt("GoldCollect");
    r.GoldSpend = Store::GetInt("GoldSpend");
    r.GemCollect = Store::GetInt("GemCollect");
    r.GemSpend = Store::GetInt("GemSpend");
    r.Vip = Store::GetInt("currentVip");
    return r;
}

void Earn_gift::Up() {
    // Without a current controller or a bar the refresh is skipped, yet the record is still
    // logged.
    if (Done_GameController* controller = Done_GameController::Current) {
        if (FormTilleCoinAndGem* bar = controller->formCoinGem) bar->UpdateGold();
    }
    Log::Info(Totals().ToLogJson());
}

void Earn_gift::UpFighter(int /*TypeFighter*/) {}
void Earn_gift::UpBooter() {}
void Earn_gift::UpBox() {}
