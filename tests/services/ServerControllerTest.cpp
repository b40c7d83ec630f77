#include <gtest/gtest.h>

#include "ServerRig.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "services/ServerController.h"
#include "services/WSDK_PersistentHumbleSingleton.h"
#include "services/WSDK_PersistentSingleton.h"
#include "services/WSDK_Singleton.h"

using namespace platform;

namespace {

class Kept : public Behaviour<Kept, QVSDK::Singleton::WSDK_PersistentSingleton<Kept>> {};
class Newest : public Behaviour<Newest, QVSDK::Singleton::WSDK_PersistentHumbleSingleton<Newest>> {
};
class Latest : public Behaviour<Latest, QVSDK::Singleton::WSDK_Singleton<Latest>> {};

}  // namespace

TEST(ServerController, AddressesComeFromTheApiHostOverHttps) {
    {
        testing_support::TestWorld tw;
        auto& c = tw.Create("ServerController").AddComponent<ServerController>();
        EXPECT_EQ(c.urlCreateUser, "https://api.vexora.invalid/vexora/api/user/createuser.php");
        EXPECT_EQ(c.updateLuckybox,
                  "https://api.vexora.invalid/vexora/api/luckybox/updateluckybox.php");
        EXPECT_EQ(ServerController::Current, &c);
        auto& later = tw.Create("Second").AddComponent<ServerController>();
        tw.Step();
        EXPECT_EQ(ServerController::Current, &c);
        EXPECT_EQ(tw->FindFirstActive<ServerController>(), &c);
        (void)later;
    }
    ServerRig rig(ServerRig::Overrides{{"api_host_url", "\"http://api.example.org\""}});
    auto& c = rig.tw.Create("ServerController").AddComponent<ServerController>();
    EXPECT_EQ(c.urlCreateUser, "");
    EXPECT_TRUE(rig.tw.LogContains("\"api_host_url\" = \"http://api.example.org\" is refused"));
}

TEST(ServerController, CreateUserSetsItsFlagOnlyOnASuccessfulAnswer) {
    ServerRig rig;
    rig.server.server().Put("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("made", "text/plain");
    });
    rig.server.server().Put("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops", "text/plain");
    });
    auto& c = rig.tw.Create("ServerController").AddComponent<ServerController>();
    c.StartRoutine(c.CreateUser(R"({"DeviceID":"abc"})", rig.server.baseUrl() + "/ok", 1));
    c.StartRoutine(c.CreateUser("{}", rig.server.baseUrl() + "/broken", 0));
    rig.tw.StepSeconds(0.3);
    rig.StepUntilIdle();
    EXPECT_EQ(Store::GetInt("createfighter"), 1);
    EXPECT_FALSE(Store::HasKey("createuser"));
    const auto puts = rig.To("/ok");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].method, "PUT");
    EXPECT_EQ(puts[0].body, R"({"DeviceID":"abc"})");
    EXPECT_EQ(ServerRig::Header(puts[0], "Content-Type"), "application/json");
    EXPECT_EQ(ServerRig::Header(puts[0], "Accept"), "text/json");
    EXPECT_TRUE(rig.tw.LogContains("oops"));
}

TEST(ServerSingletons, FirstStaysNewestWinsOrLatestReplaces) {
    testing_support::TestWorld tw;
    Kept& kept = *Kept::Instance();  // made on an object of its own
    EXPECT_EQ(Kept::Instance(), &kept);
    GameObject& duplicate = tw.Create("duplicate");
    duplicate.AddComponent<Kept>();
    tw.Step();
    EXPECT_EQ(Kept::Instance(), &kept);
    EXPECT_EQ(tw->FindActiveObject("duplicate"), nullptr);

    GameObject& older = tw.Create("older");
    older.AddComponent<Newest>();
    tw.StepSeconds(0.5);
    Newest& newer = tw.Create("newer").AddComponent<Newest>();
    tw.Step();
    EXPECT_EQ(tw->FindActiveObject("older"), nullptr);
    EXPECT_EQ(Newest::Instance(), &newer);

    Latest& first = tw.Create("first").AddComponent<Latest>();
    EXPECT_EQ(Latest::Instance(), &first);
    Latest& second = tw.Create("second").AddComponent<Latest>();
    EXPECT_EQ(Latest::Instance(), &second);
    EXPECT_NE(tw->FindActiveObject("first"), nullptr);
}
