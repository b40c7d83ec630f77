/*
 * Exercises changes to stored counters. Earn_gift adds an amount to a key in the Store, for gold
 * and gem also keeps running totals, and logs a record of them. KeyGifts changes counters that
 * already exist and creates none. The tests read the results back from the Store, the log and the
 * labels of the coin bar.
 */
#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "battle/DeveloperSwitch.h"
#include "common/TestWorld.h"
#include "foundation/Earn_gift.h"
#include "foundation/KeyGifts.h"
#include "platform/device/Device.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "screens/FormTilleCoinAndGem.h"

using namespace platform;
using testing_support::TestWorld;

TEST(Earn_gift, SpendingGoesToTheSpendTotalAndRefreshesTheBar) {
    TestWorld w;
    GameObject& bar = w.Create("Bar");
    auto& form = bar.AddComponent<FormTilleCoinAndGem>();
    form.coin = &w.Create("Coins").AddComponent<Text>();
    form.gem = &w.Create("Gems").AddComponent<Text>();
    w.Create("Controller").AddComponent<Done_GameController>().formCoinGem = &form;
    Store::SetInt("gold", 1000);

    // −300 takes gold from 1000 to 700, and the spend total keeps the minus sign.
    Earn_gift::Earn("gold", -300);
    EXPECT_EQ(Store::GetInt("gold"), 700);
    EXPECT_EQ(Store::GetInt("GoldSpend"), -300);
    EXPECT_FALSE(Store::HasKey("GoldCollect"));
    EXPECT_TRUE(w.LogContains("GoldSpend-300"));
    EXPECT_EQ(form.coin->text(), "700");
    EXPECT_EQ(form.gem->text(), "0");

    // Zero counts as spending.
    Earn_gift::Earn("gold", 0);
    EXPECT_EQ(Store::GetInt("gold"), 700);
    EXPECT_EQ(Store::GetInt("GoldSpend"), -300);
    // The zero leaves both sums as they were but logs the spend total again, hence 2.
    EXPECT_EQ(w.LogCount("GoldSpend-300"), 2);
}

TEST(Earn_gift, GemsKeepTheirOwnTotalsAndOtherKeysNone) {
    TestWorld w;
    Earn_gift::Earn("gem", 25);
    Earn_gift::Earn("gem", 25);
    EXPECT_EQ(Store::GetInt("gem"), 50);
    EXPECT_EQ(Store::GetInt("GemCollect"), 50);
    EXPECT_TRUE(w.LogContains("GemCollect25"));
    EXPECT_TRUE(w.LogContains("GemCollect50"));
    EXPECT_EQ(w.LogCount("\"GemCollect\":"), 2);  // one totals record per change

    // Without this the log would still hold lines from the gem changes. The two keys below get
    // their own counter but no collect total.
    w.ClearLog();
    Earn_gift::Earn("CountTimeEarnBox", 1);
    Earn_gift::Earn("Gold", 5);  // letter case matters
    EXPECT_EQ(Store::GetInt("CountTimeEarnBox"), 1);
    EXPECT_EQ(Store::GetInt("Gold"), 5);
    EXPECT_FALSE(Store::HasKey("GoldCollect"));
    EXPECT_FALSE(w.LogContains("GoldCollect"));

    Earn_gift::EarnFloat("VipPoint", 1.0f);
    EXPECT_FLOAT_EQ(Store::GetFloat("VipPoint"), 1.0f);
}

TEST(Earn_gift, TotalsRecordIsLoggedWithoutWhoThePlayerIs) {
    TestWorld w;
    // Name, id and mark are stored before the gold is earned, so the search below would find them
    // if the logged record copied them.
    Store::SetString("UserName", "Alice Example");
    Store::SetString("FBId", "1234567890");
    Store::SetInt("YouAreHacker", 1);
    Store::SetInt("totalscore", 4200);
    Earn_gift::Earn("gold", 10);

    const std::string log = w.LogText();
    EXPECT_NE(log.find("\"GoldCollect\":10"), std::string::npos);
    EXPECT_NE(log.find("\"TotalScore\":4200"), std::string::npos);
    EXPECT_NE(log.find("\"HighestWave\":0"), std::string::npos);
    EXPECT_NE(log.find("\"Platform\":\"Android\""), std::string::npos);
    // Field names are searched for as well as values, since an empty field would still show its
    // name.
    for (const std::string& secret : {std::string("Alice"), std::string("1234567890"), Device::uniqueId(),
                                      std::string("UserName"), std::string("DeviceID"), std::string("FbId")}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    // The record itself still holds them, in field order; the hacker mark is a developer key.
    const UpToCloudEndGame record = Earn_gift::Totals();
    EXPECT_EQ(record.UserName, DeveloperSwitch::enabled() ? "YouAreHacker_Android" : "Alice Example");
    // rfind with start 0 matches at the very front or not at all, so this tests that the JSON
    // begins with DeviceID.
    EXPECT_EQ(record.ToJson().rfind("{\"DeviceID\":", 0), 0u);
}

TEST(KeyGifts, OnlyExistingCountersChange) {
    TestWorld w;
    Store::SetInt("Present3", 1);
    Store::SetInt("Present7", 9);
    KeyGifts& gifts = w.Create("Gifts").AddComponent<KeyGifts>();
    EXPECT_EQ(KeyGifts::instance, &gifts);
    // Creation resets the existing counters and makes no new ones.
    EXPECT_EQ(Store::GetInt("Present7"), 0);
    EXPECT_FALSE(Store::HasKey("Present0"));

    gifts.AddPresent("Present4", 2);
    EXPECT_FALSE(Store::HasKey("Present4"));
    // Creation had reset the counter to 0, so it is set to 1 again; 1 + 2 gives 3.
    Store::SetInt("Present3", 1);
    gifts.AddPresent3(2);
    EXPECT_EQ(Store::GetInt("Present3"), 3);
    gifts.SetKey("Present5", 4);
    EXPECT_FALSE(Store::HasKey("Present5"));
}
