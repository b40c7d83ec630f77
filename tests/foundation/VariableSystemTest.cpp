/*
 * Exercises the static VariableSystem wrapper over the Store: seeding at start, flags, stars,
 * hearts, boosts, timed play, scene loading and the internet check. Many calls come as a pair
 * under one name, where the form with an argument writes and the form without one reads. Fields
 * such as levelCurrent and dragon mirror stored values in memory, so the tests often check both
 * sides. Their state survives a world, and tests that depend on it begin with StartFresh.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/LoopbackServer.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "foundation/VariableSystem.h"
#include "platform/resources/Resources.h"
#include "platform/settings/SettingsTable.h"
#include "platform/store/Store.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The wrapper's statics outlive worlds; each test starts from a loaded, empty store.
void StartFresh() {
    VariableSystem::isLimitedTime = false;
    // Drops the load handle of an earlier test; LoadScene would otherwise take that load as still
    // under way and start none.
    VariableSystem::async.reset();
    VariableSystem::Start();
}

// An empty behaviour whose only use is to own the routine of the internet check.
class Probe : public Behaviour<Probe> {};

}  // namespace

TEST(VariableSystem, StartOnAnEmptyStoreSeedsItsKeys) {
    TestWorld w;
    StartFresh();
    EXPECT_EQ(VariableSystem::Heart(), 0);
    EXPECT_EQ(VariableSystem::Coins(), 0);
    EXPECT_EQ(VariableSystem::LevelMax(), 1);
    EXPECT_EQ(VariableSystem::levelCurrent, 1);
    EXPECT_EQ(*VariableSystem::language, "English");
    EXPECT_EQ(Store::GetString("language"), "English");
    EXPECT_EQ(Store::GetInt("Lauched"), 1);
    EXPECT_EQ(Store::GetInt("keyUseCheatTime"), 1);
    EXPECT_TRUE(Store::HasKey("keyPartner3"));
    EXPECT_EQ(VariableSystem::dragon, 0);

    // A second Start must keep a value that is already stored, here the language, while the IsNoel
    // flag falls back to false.
    Store::SetString("language", "Vietnamese");
    VariableSystem::IsNoel(true);
    VariableSystem::Start();
    EXPECT_EQ(*VariableSystem::language, "Vietnamese");
    EXPECT_FALSE(VariableSystem::IsNoel());
}

TEST(VariableSystem, FlagFamiliesAndDefaults) {
    TestWorld w;
    // No StartFresh here: these are the answers for keys that are absent.
    EXPECT_TRUE(VariableSystem::FirstRaceTournament());
    VariableSystem::FirstRaceTournament(false);
    // Stored inverted: an absent key reads as true, and writing false stores 1.
    EXPECT_EQ(Store::GetInt("FirstRaceTournament"), 1);
    EXPECT_FALSE(VariableSystem::FirstRaceTournament());
    EXPECT_FALSE(VariableSystem::EventSpendCoin300());
    VariableSystem::EventSpendCoin300(false);
    // The other flag family: an absent key reads as false, and writing false stores -1. The two
    // encodings must not be mixed up.
    EXPECT_EQ(Store::GetInt("EventSpendCoin300"), -1);
    EXPECT_EQ(VariableSystem::DailyChallenge(), -2);
    EXPECT_EQ(VariableSystem::RaceTournamentFlagLevel(), 23);
    EXPECT_EQ(VariableSystem::DayOfYearPack(), -1);
    VariableSystem::UseCheatTime(false);
    EXPECT_FALSE(VariableSystem::OpenPushLog());
    // The amount's sign is dropped, so adding -10 to an empty castle gives 10.
    VariableSystem::AddGoldCastle(-10);
    EXPECT_EQ(VariableSystem::GoldCastle(), 10);
    VariableSystem::ListPVPDone({true, false});
    // The list is spread over one key per entry, the index being the end of the key's name.
    EXPECT_EQ(Store::GetInt("PersonVersusPersonDone0"), 1);
    EXPECT_EQ(Store::GetInt("PersonVersusPersonDone1"), 0);
    EXPECT_TRUE(VariableSystem::ListPVPDone().empty());
    EXPECT_TRUE(VariableSystem::IsFacebookConnected());
}

TEST(VariableSystem, StarsAndHearts) {
    TestWorld w;
    StartFresh();
    VariableSystem::TotalStar(3);
    // Spending more than is there stops at 0: 3 - 5 gives 0, not -2.
    VariableSystem::SpendStar(5);
    EXPECT_EQ(VariableSystem::TotalStar(), 0);
    // The size of the amount is added, so -4 raises the total from 0 to 4, while the log line
    // keeps the sign as passed.
    VariableSystem::AddStar(-4);
    EXPECT_EQ(VariableSystem::TotalStar(), 4);
    EXPECT_TRUE(w.LogContains("===========> Add star= -4/ total star= 4"));

    VariableSystem::Heart(7);
    // Hearts are capped at 5, and the store holds the capped value too.
    EXPECT_EQ(VariableSystem::GetHeart(), 5);
    EXPECT_EQ(Store::GetInt("heart"), 5);
    VariableSystem::Heart(1);
    // Unlike stars, hearts may go below zero. Spending is refused only when the count is already 0
    // or less, so 1 - 3 leaves -2.
    VariableSystem::SpendHeart(3);
    EXPECT_EQ(VariableSystem::Heart(), -2);
    VariableSystem::SpendHeart(1);  // nothing at 0 or below
    EXPECT_EQ(VariableSystem::Heart(), -2);
}

TEST(VariableSystem, Boosts) {
    TestWorld w;
    StartFresh();
    VariableSystem::AddBoost(BoostType::Gold, 10);
    // Boosts keep the sign of the amount: 0 + -2 is -2, in the store and in the field.
    VariableSystem::AddBoost(BoostType::Dragon, -2);
    EXPECT_EQ(Store::GetInt("Dragon"), -2);
    EXPECT_EQ(VariableSystem::dragon, -2);
    Store::SetInt("FiveBallsBoost", 3);
    VariableSystem::ReloadBoosts();
    EXPECT_EQ(VariableSystem::GetBoosterNumber(BoostType::FiveBallsBoost), -1);

    // Level 12 is the last one where the ids are ignored and the result is just None. From level
    // 13 they are decoded.
    VariableSystem::levelCurrent = 12;
    EXPECT_EQ(VariableSystem::GetBoostType({2, 3}), (std::map<BoostType, bool>{{BoostType::None, false}}));
    VariableSystem::levelCurrent = 13;
    // The size of an id picks the boost and a minus sign sets its flag: 2 gives ShowMoreWay false
    // and -3 gives LockDevil true. The ids 0 and 7 add nothing beyond the None entry.
    EXPECT_EQ(VariableSystem::GetBoostType({2, -3, 0, 7}),
              (std::map<BoostType, bool>{{BoostType::ShowMoreWay, false}, {BoostType::LockDevil, true},
                                         {BoostType::None, false}}));
    // Both ids have the size 3 and so name the same boost; the map has one place for it, and the
    // clash is logged.
    VariableSystem::GetBoostType({3, -3});
    EXPECT_TRUE(w.LogContains("names LockDevil twice"));
}

TEST(VariableSystem, UnlimitedTimeExtendsARunningPeriod) {
    TestWorld w;
    StartFresh();
    VariableSystem::AddUnlimitedTime(30);
    const DateTime now = VariableSystem::GetNow();
    const auto end1 = DateTime::ParseText(Store::GetString("unlimittime"), DateTimeKind::Local);
    // Fatal on purpose, since the next line dereferences the parsed value.
    ASSERT_TRUE(end1);
    // Thirty minutes in seconds. The two seconds of slack cover the time between the call and
    // reading now.
    EXPECT_NEAR(end1->SecondsSince(now), 30 * 60, 2.0);
    // The boost form feeds the same period. It adds to the running end and not to the present
    // moment, so the end lies 60 minutes away instead of 30.
    VariableSystem::AddBoost(BoostType::UnLimitTimePlay, 30);
    const auto end2 = DateTime::ParseText(Store::GetString("unlimittime"), DateTimeKind::Local);
    EXPECT_NEAR(end2->SecondsSince(now), 60 * 60, 2.0);

    // Text that does not parse is left as it is and logged, not overwritten with a new period.
    Store::SetString("unlimittime", "not a date");
    VariableSystem::AddUnlimitedTime(30);
    EXPECT_EQ(Store::GetString("unlimittime"), "not a date");
    EXPECT_TRUE(w.LogContains("which is no date-time"));
}

TEST(VariableSystem, LoadSceneSpendsAHeartEachTimeButStartsOneLoad) {
    TestWorld w;
    StartFresh();
    VariableSystem::Heart(3);
    VariableSystem::LoadScene("game");
    auto first = VariableSystem::async;
    // The second call still costs a heart, 3 - 2 = 1, but keeps the handle of the load already
    // begun.
    VariableSystem::LoadScene("game");
    EXPECT_EQ(VariableSystem::Heart(), 1);
    EXPECT_EQ(VariableSystem::async, first);
}

TEST(VariableSystem, InternetCheckCallsBackOnceWithTheAnswer) {
    TestWorld w;
    testing_support::LoopbackServer server;
    server.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    testing_support::TempFolder folder;
    auto probe = [&](const std::string& url) {
        // The check takes its address from the settings, so each probe writes a small settings
        // file and lists it after the shipped one.
        std::ofstream(folder.File("settings.json")) << "{\"internet_check_url\": \"" << url << "\"}";
        w->Module<SettingsTable>().SetSources({Resources::dataDir() + "/settings.json", folder.File("settings.json"), false});
        std::vector<bool> answers;
        Probe& owner = w.Create("Probe").AddComponent<Probe>();
        owner.StartRoutine(VariableSystem::CheckInternetConnection([&](bool ok) { answers.push_back(ok); }));
        // The answer comes from a worker thread: wait on the wall clock, not a frame count.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The deadline ends the loop even if no answer comes; the list is then empty and the
        // comparison fails instead of hanging.
        while (answers.empty() && std::chrono::steady_clock::now() < deadline) {
            w.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A few more frames give a second callback the chance to show up, so a list of exactly one
        // answer proves that it fires once.
        w.Step(5);
        return answers;
    };
    EXPECT_EQ(probe(server.baseUrl() + "/"), std::vector<bool>{true});
    // Nothing listens on this port, so the connection fails and the answer is false.
    EXPECT_EQ(probe("http://127.0.0.1:" + std::to_string(testing_support::LoopbackServer::ClosedPort()) + "/"),
              std::vector<bool>{false});
}
