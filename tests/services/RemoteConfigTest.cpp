#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ServerRig.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/store/Store.h"
#include "services/CSRemoteConfig.h"
#include "services/DictionaryUtils.h"
#include "services/NetBehaviour.h"
#include "services/NetManager.h"
#include "services/RemoteConfigManager.h"

using namespace platform;
using namespace QVNetWork;

namespace {

constexpr const char* kPath = "/api/remote_config.jsp";

void Answer(ServerRig& rig, int status, std::string body) {
    rig.server.server().Get(kPath, [status, body](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
    });
}

// An envelope stored by an earlier launch.
std::string EarlierConfig() {
    RemoteConfigData earlier;
    earlier.code = "earlier";
    earlier.data.emplace();
    earlier.data->bossHP_Ratio = 3.0f;
    return DictionaryUtils::ToJson(earlier);
}

}  // namespace

TEST(RemoteConfig, AGoodAnswerIsStoredAsTheParsedRecordAndRaisesTheEventOnce) {
    ServerRig rig;
    Answer(rig, 200, R"({"code":"0","msg":"ok","data":{"bossHP_Ratio":1.5},"extra":[1,2]})");
    rig.StartTransport();
    rig.StepUntilIdle();

    const auto gets = rig.To(kPath);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].target, std::string(kPath) + "?player_id=" + Url::Encode(Device::uniqueId()) +
                                  "&environment=RELEASED");
    EXPECT_EQ(ServerRig::Header(gets[0], "access-key"), ServerRig::kAccessKey);
    EXPECT_EQ(rig.callbacks, 1);

    RemoteConfigData expected;
    expected.code = "0";
    expected.msg = "ok";
    expected.data.emplace();
    expected.data->bossHP_Ratio = 1.5f;
    EXPECT_EQ(Store::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY),
              DictionaryUtils::ToJson(expected));
    const auto config = RemoteConfigManager::Config();
    ASSERT_TRUE(config->data);
    EXPECT_FLOAT_EQ(config->data->bossHP_Ratio, 1.5f);
    EXPECT_EQ(config->data->New_Coefficient_Of_Damage_Fighter2, 140);
    EXPECT_EQ(config, RemoteConfigManager::Config());
    rig.ExpectNoKeyInLog();
}

TEST(RemoteConfig, TheKeyAndTheEnvironmentTravelEncodedInTheQuery) {
    ServerRig rig;
    Answer(rig, 200, R"({"code":"0","msg":"ok","data":{}})");
    rig.StartTransport([](NetBehaviour& t) { t.eviroment = Evironment::DEV; });
    rig.StepUntilIdle();
    NetManager::Instance().LoadRemoteConfig("a b&key=x");
    rig.StepUntilIdle();

    const auto gets = rig.To(kPath);
    ASSERT_EQ(gets.size(), 2u);
    const std::string id = "?player_id=" + Url::Encode(Device::uniqueId());
    EXPECT_EQ(gets[0].target, kPath + id + "&environment=DEV");
    EXPECT_EQ(gets[1].target, kPath + id + "&key=a%20b%26key%3Dx&environment=DEV");
    EXPECT_EQ(rig.callbacks, 2);
}

// Each bad answer leaves the stored configuration as it was, raises nothing and says what was
// wrong.
TEST(RemoteConfig, ABadAnswerChangesNothingAndNamesTheFault) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", 200, "the data is not here", "not JSON"},
        {"a JSON array", 200, R"([{"data":{}}])", "the JSON is a list, not an object"},
        {"no data", 200, R"({"code":"0","msg":"no data today"})", "the JSON has no \"data\""},
        {"data not an object", 200, R"({"code":"0","data":[1]})",
         "\"data\" is a list, not an object"},
        {"data null", 200, R"({"code":"0","data":null})", "\"data\" is null, not an object"},
        {"an empty body", 200, "", "the answer is empty"},
        {"status 500", 500, R"({"code":"0","msg":"ok","data":{"bossHP_Ratio":1.5}})",
         "500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerRig rig;
        Store::SetString(RemoteConfigManager::REMOTE_CONFIG_KEY, EarlierConfig());
        Answer(rig, c.status, c.body);
        rig.StartTransport();
        rig.StepUntilIdle();
        ASSERT_EQ(rig.To(kPath).size(), 1u);
        EXPECT_EQ(rig.callbacks, 0);
        EXPECT_EQ(Store::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY), EarlierConfig());
        EXPECT_EQ(RemoteConfigManager::Config()->code, "earlier");
        EXPECT_EQ(rig.tw.LogCount(c.logged), 1) << rig.tw.LogText();
    }
}

TEST(RemoteConfig, NoAnswerInTimeOrNoServerLeavesTheDefaultConfiguration) {
    {
        SCOPED_TRACE("time-out");
        ServerRig rig;
        rig.server.server().Get(kPath, [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content(R"({"code":"0","data":{}})", "application/json");
        });
        rig.StartTransport([](NetBehaviour& t) { t.timeout = 0.3; });
        rig.StepUntilIdle();
        EXPECT_EQ(rig.callbacks, 0);
        EXPECT_FALSE(Store::HasKey(RemoteConfigManager::REMOTE_CONFIG_KEY));
        EXPECT_EQ(rig.tw.LogCount(std::string(kPath) + "?player_id="),
                  2);  // the address, then its failure
        EXPECT_TRUE(rig.tw.LogContains("failed remote callback: "));
        EXPECT_FALSE(RemoteConfigManager::Config()->data);
    }
    {
        SCOPED_TRACE("refused");
        const std::string closed =
            "\"http://127.0.0.1:" + std::to_string(testing_support::LoopbackServer::ClosedPort()) +
            "\"";
        ServerRig rig(ServerRig::Overrides{{"remote_config_base_url", closed}});
        rig.StartTransport();
        rig.StepUntilIdle();
        EXPECT_EQ(rig.callbacks, 0);
        EXPECT_FALSE(Store::HasKey(RemoteConfigManager::REMOTE_CONFIG_KEY));
        EXPECT_TRUE(rig.tw.LogContains("failed remote callback: "));
        EXPECT_FALSE(RemoteConfigManager::Config()->data);
    }
}

TEST(RemoteConfig, WrongTypedAndOutOfRangeMembersTakeTheirDefaults) {
    ServerRig rig;
    Answer(rig, 200, R"({"code":"0","msg":"ok","data":{
        "bossHP_Ratio":"fast", "limit_saveme":-3, "maxRate":12.5, "minRate":9, "versionAndroid":11,
        "New_Coefficient_Of_Damage_Fighter3":0, "Revival_Gems_Number":99999999999, "UptoCloud":false,
        "isShowAdsOnBtnBack":1, "z_PushGameName_Android":"Other Game", "z_statusPush_Android":2}})");
    rig.StartTransport();
    rig.StepUntilIdle();
    ASSERT_EQ(rig.callbacks, 1);
    const auto config = RemoteConfigManager::Config();
    ASSERT_TRUE(config->data);
    const DataRemote& d = *config->data;
    EXPECT_FLOAT_EQ(d.bossHP_Ratio, 1.0f);
    EXPECT_EQ(d.limit_saveme, 2);
    EXPECT_EQ(d.maxRate, 11);
    EXPECT_EQ(d.minRate, 9);
    EXPECT_FLOAT_EQ(d.versionAndroid, 11.0f);
    EXPECT_EQ(d.New_Coefficient_Of_Damage_Fighter3, 100);
    EXPECT_EQ(d.Revival_Gems_Number, 6);
    EXPECT_FALSE(d.UptoCloud);
    EXPECT_FALSE(d.isShowAdsOnBtnBack);
    EXPECT_EQ(d.z_PushGameName_Android, "Other Game");
    EXPECT_EQ(d.z_statusPush_Android, 2);
    for (const char* member : {"data.bossHP_Ratio", "data.limit_saveme", "data.maxRate",
                               "data.New_Coefficient_Of_Damage_Fighter3",
                               "data.Revival_Gems_Number", "data.isShowAdsOnBtnBack"}) {
        EXPECT_EQ(rig.tw.LogCount(std::string("\"") + member + "\""), 1) << member << "\n"
                                                                         << rig.tw.LogText();
    }
    // What was stored reads back the same.
    const std::string stored = Store::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY);
    auto again = RemoteConfigData::Parse(stored, "test", true, "");
    ASSERT_TRUE(again && again->data);
    EXPECT_EQ(DictionaryUtils::ToJson(*again), stored);
}

TEST(RemoteConfig, TheFirstReadDecidesOnTheStoredTextAndLaterReadsShareTheEnvelope) {
    struct Case {
        const char* name;
        const char* stored;  // none: the earlier answer
        bool fresh;          // gives way to a fresh envelope
    };
    const Case cases[] = {
        {"earlier answer", nullptr, false},
        {"not JSON", "{broken", true},
        {"data not an object", R"({"code":"x","msg":"","data":"none"})", true},
        {"fresh envelope", R"({"code":"","msg":""})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerRig rig;
        const std::string stored = c.stored ? c.stored : EarlierConfig();
        Store::SetString(RemoteConfigManager::REMOTE_CONFIG_KEY, stored);
        const auto first = RemoteConfigManager::Config();
        const std::string afterFirst = Store::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY);
        Store::SetString(RemoteConfigManager::REMOTE_CONFIG_KEY, "changed behind its back");
        EXPECT_EQ(RemoteConfigManager::Config(), first);  // the store is read once
        EXPECT_EQ(first->data.has_value(), c.stored == nullptr);
        if (c.fresh) {
            EXPECT_EQ(afterFirst, R"({"code":"","msg":""})");
            EXPECT_TRUE(rig.tw.LogContains("a fresh configuration replaces it"));
        } else {
            EXPECT_EQ(afterFirst, stored);
        }
    }
    ServerRig rig;
    EXPECT_FALSE(RemoteConfigManager::Config()->data);
    EXPECT_EQ(Store::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY), R"({"code":"","msg":""})");
}

TEST(RemoteConfig, TheDictionaryFormStoresWithoutTheEvent) {
    ServerRig rig;
    CSRemoteConfig message;
    message.dictData =
        Dictionary::parse(R"({"code":"7","data":{"bossHP_Ratio":2.5,"limit_saveme":-1}})");
    EXPECT_FALSE(message.OnData());  // no envelope to decode into yet
    EXPECT_FALSE(Store::HasKey(RemoteConfigManager::REMOTE_CONFIG_KEY));

    message.remoteConfigData.emplace();
    message.remoteConfigData->msg = "kept";
    EXPECT_TRUE(message.OnData());
    const auto config = RemoteConfigManager::Config();
    EXPECT_EQ(config->code, "7");
    EXPECT_EQ(config->msg, "kept");
    ASSERT_TRUE(config->data);
    EXPECT_FLOAT_EQ(config->data->bossHP_Ratio, 2.5f);
    EXPECT_EQ(config->data->limit_saveme, 2);
    EXPECT_EQ(Store::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY),
              DictionaryUtils::ToJson(*config));
    EXPECT_EQ(rig.callbacks, 0);
}
