/*
 * Tests the local versions of attribution, social network, game services, in-app review and the
 * mediation info plugin. Most requests here are answered through callbacks on a later frame, so a
 * test sends them, steps past the configured delay and then checks what the callbacks stored.
 * Attribution and game services also keep files, which is checked by opening the same folder from
 * a second world. Refusals matter as much as successes: a request that cannot be served must still
 * answer, with an error or a false result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/InAppReview.h"
#include "platform/sdk/JsonFile.h"
#include "platform/sdk/MediationInfoPlugin.h"
#include "platform/render/PictureSprites.h"
#include "platform/sdk/SocialNetwork.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

TEST(AttributionTest, InstallIdIsKeptAcrossRunsAndEventsAreJsonLines) {
    TempFolder folder;
    std::string first;
    {
        // This world is gone before the second one starts, so the id and events found later must
        // come from the folder.
        TestWorld tw;
        Attribution& a = tw->Module<Attribution>();
        a.Configure({folder.path()});
        a.GetInstallId([&](const std::string& id) { first = id; });
        EXPECT_TRUE(first.empty()) << "answers come on the next frame";
        tw.Step();
        EXPECT_FALSE(first.empty());
        a.SendEvent("af_pass_level_12");
        a.SendEvent("af_inters_-1", std::map<std::string, std::string>{{"k", "v"}});
    }
    TestWorld tw;
    Attribution& a = tw->Module<Attribution>();
    a.Configure({folder.path()});
    // The stored id is available right after Configure, with no request and no frame in between.
    EXPECT_EQ(a.installId(), first);
    const auto lines = JsonFile::ReadLines(folder.path() / "attribution_events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "af_pass_level_12");
    // An event sent without values is written with null, not with an empty object.
    EXPECT_TRUE(lines[0]["values"].is_null());
    EXPECT_EQ(lines[1]["values"]["k"], "v");
}

struct SocialFixture : ::testing::Test {
    TestWorld tw;
    SocialNetwork& social = tw->Module<SocialNetwork>();
    // What the game is told about its own visibility: false when a dialog covers it, true when it
    // is back.
    std::vector<bool> shownStates;
    // Holds the answers to all requests made with Keep, in order of arrival, so the login normally
    // takes index 0 and later requests count on from there.
    std::vector<SocialNetwork::Result> results;

    // An empty profile means there is no local user to log in. The 0.2 s stepped here and in the
    // tests are twice the scripted delay of 0.1 s.
    void Start(std::optional<SocialNetwork::Profile> profile) {
        SocialNetwork::Config config;
        config.profile = std::move(profile);
        config.script.delay = 0.1;
        social.Configure(config);
        social.Init(nullptr, [this](bool shown) { shownStates.push_back(shown); });
        tw.StepSeconds(0.2);
        ASSERT_TRUE(social.IsInitialized());
    }
    SocialNetwork::ResultCallback Keep() {
        return [this](const SocialNetwork::Result& r) { results.push_back(r); };
    }
};

TEST_F(SocialFixture, WithoutAProfileLoginIsNotAvailable) {
    Start(std::nullopt);
    social.LogInWithReadPermissions({}, Keep());
    tw.StepSeconds(0.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, "not available");
    EXPECT_FALSE(social.IsLoggedIn());
    // Refused for lack of a login, but still answered, and not counted as a posted share.
    social.ShareLink({}, Keep());
    tw.StepSeconds(0.2);
    EXPECT_EQ(results[1].error, "not logged in");
    EXPECT_EQ(social.sharesPosted(), 0);
}

TEST_F(SocialFixture, LocalProfileAnswersGraphRequestsWithJson) {
    Start(SocialNetwork::Profile{"1001", "Desk Pilot", "Hanoi", {{"7", "Ann"}, {"8", "Bo"}}});
    social.LogInWithReadPermissions({}, Keep());
    // Checked before any step: the game is hidden as soon as the login call is made, and comes
    // back only with the answer.
    EXPECT_EQ(shownStates, (std::vector<bool>{false})) << "the login dialog hides the game";
    tw.StepSeconds(0.2);
    EXPECT_EQ(shownStates, (std::vector<bool>{false, true}));
    ASSERT_TRUE(social.IsLoggedIn());

    // Paths are accepted with or without a leading slash, as this request and the next show.
    social.Api("me?fields=id,name,location", "GET", Keep());
    social.Api("/me/friends", "GET", Keep());
    social.Api("/7/picture?g&width=50&height=50", "GET", Keep());
    // Id 99 is neither the profile nor one of its friends, so this request has to fail.
    social.Api("/99/picture?g&width=50&height=50", "GET", Keep());
    tw.StepSeconds(0.2);
    // The login plus four requests. Index 1 is the profile, 2 the friends, 3 the friend's picture
    // and 4 the unknown one.
    ASSERT_EQ(results.size(), 5u);
    const auto me = nlohmann::json::parse(results[1].rawResult);
    EXPECT_EQ(me["id"], "1001");
    EXPECT_EQ(me["name"], "Desk Pilot");
    EXPECT_EQ(me["location"]["name"], "Hanoi");
    const auto friends = nlohmann::json::parse(results[2].rawResult);
    ASSERT_EQ(friends["data"].size(), 2u);
    EXPECT_EQ(friends["data"][1]["name"], "Bo");
    // A friend's picture comes as a picture; nobody's picture is an error.
    EXPECT_TRUE(results[3].error.empty());
    // Has to stop the test when there is no picture, because the size check dereferences it.
    ASSERT_TRUE(results[3].texture.has_value());
    int w = 0, h = 0;
    EXPECT_TRUE(PictureSprites::Size(*results[3].texture, w, h));
    // The picture has the size asked for in the request's width and height.
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 50);
    EXPECT_FALSE(results[4].error.empty());
    EXPECT_FALSE(results[4].texture.has_value());
}

TEST_F(SocialFixture, ShareAndInvitationFollowTheirScripts) {
    Start(SocialNetwork::Profile{"1001", "Desk Pilot", "", {}});
    social.LogInWithReadPermissions({}, Keep());
    tw.StepSeconds(0.2);
    social.ShareLink({"", "https://store.example/app", "Vexora", "Best", "Desc", "", ""}, Keep());
    tw.StepSeconds(0.2);
    EXPECT_TRUE(results.back().error.empty());
    EXPECT_FALSE(results.back().rawResult.empty());

    SocialNetwork::Config c;
    // The same profile again, so the test goes on without a second login and only the scripted
    // answers change.
    c.profile = SocialNetwork::Profile{"1001", "Desk Pilot", "", {}};
    c.script.delay = 0.1;
    c.script.shareCancels = true;
    c.script.inviteError = "offline";
    social.Configure(c);
    social.ShareLink({}, Keep());
    social.SendAppRequest({"I'm on level  !. Come play this great game!", {"app_non_users"}, {}, {}, {}, "", ""}, Keep());
    tw.StepSeconds(0.2);
    // The share was sent before the invitation, so its answer is the last but one.
    EXPECT_TRUE(results[results.size() - 2].cancelled);
    EXPECT_EQ(results.back().error, "offline");
    // Only the first share counts; the cancelled one adds nothing.
    EXPECT_EQ(social.sharesPosted(), 1);
}

TEST(GameServicesTest, ScoresAreKeptInALocalFileAndRankedBestFirst) {
    TempFolder folder;
    // Seeds the board with one good row and one without a score. The bad row must be reported in
    // the log and left out, while the good one is kept.
    JsonFile::Save(folder.path() / "game_services.json",
                   nlohmann::json::parse(R"({"boards":{"campaign":[{"player":"Rival","score":5000},
                                              {"player":"Broken"}]}})"));
    TestWorld tw;
    GameServices& gs = tw->Module<GameServices>();
    gs.Configure({folder.path(), "Desk Pilot", GameServices::SignInStatus::Success, false, false, 0.1});
    gs.Activate(true);
    EXPECT_TRUE(tw.LogContains("lacks a player text or an integer score"));

    std::vector<bool> submitted;
    // Refused, but still answered, which puts the false at the front of the submitted list.
    gs.ReportScore(100, "campaign", [&](bool ok) { submitted.push_back(ok); });  // not signed in yet
    std::optional<GameServices::SignInStatus> status;
    gs.Authenticate([&](GameServices::SignInStatus s) { status = s; });
    tw.StepSeconds(0.2);
    // Comparing the optional with a value also fails if the callback never ran.
    ASSERT_EQ(status, GameServices::SignInStatus::Success);
    gs.ReportScore(4000, "campaign", [&](bool ok) { submitted.push_back(ok); });
    // Accepted with true although 3000 does not replace the 4000 already on the board.
    gs.ReportScore(3000, "campaign", [&](bool ok) { submitted.push_back(ok); });  // the best stays
    GameServices::ScoreLoad load;
    gs.LoadScores("campaign", GameServices::ScoreStart::PlayerCentered, 100, GameServices::Collection::Public,
                  GameServices::TimeSpan::AllTime, [&](const GameServices::ScoreLoad& l) { load = l; });
    tw.StepSeconds(0.2);
    EXPECT_EQ(submitted, (std::vector<bool>{false, true, true}));
    ASSERT_TRUE(load.valid);
    ASSERT_TRUE(load.own.has_value());
    EXPECT_EQ(load.own->score, 4000);
    // The rival's 5000 is ahead of the player's 4000, which gives rank 2.
    EXPECT_EQ(load.own->rank, 2);

    // The first world is still alive here, so the score must have reached the file when it was
    // reported, not at shutdown.
    TestWorld later;
    GameServices& again = later->Module<GameServices>();
    again.Configure({folder.path(), "Desk Pilot", GameServices::SignInStatus::Success, false, false, 0.1});
    // The board can be read right after Configure, without signing in.
    const auto board = again.Board("campaign");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[1].player, "Desk Pilot");
    EXPECT_EQ(board[1].score, 4000);
    again.ShowLeaderboardUI();
    EXPECT_TRUE(later.LogContains("2. Desk Pilot  4000"));
}

TEST(GameServicesTest, FailedSignInLeavesEverythingRefused) {
    TestWorld tw;
    GameServices& gs = tw->Module<GameServices>();
    gs.Configure({{}, "P", GameServices::SignInStatus::Canceled, false, false, 0.0});
    gs.Authenticate(nullptr);
    GameServices::ScoreLoad load;
    // Set to true beforehand, so the check at the end passes only if the callback really delivers
    // an invalid load.
    load.valid = true;
    gs.LoadScores("b", GameServices::ScoreStart::PlayerCentered, 100, GameServices::Collection::Public,
                  GameServices::TimeSpan::AllTime, [&](const GameServices::ScoreLoad& l) { load = l; });
    // The delay is zero, so no stretch of time is needed, only frames for the answers to arrive.
    tw.Step(2);
    EXPECT_FALSE(gs.IsAuthenticated());
    EXPECT_FALSE(load.valid);
}

TEST(InAppReviewTest, RequestThenLaunch) {
    TestWorld tw;
    InAppReview& review = tw->Module<InAppReview>();
    std::optional<InAppReview::ReviewInfo> info;
    review.RequestReviewFlow([&](std::optional<InAppReview::ReviewInfo> i, const std::string&) { info = i; });
    tw.StepSeconds(0.2);
    ASSERT_TRUE(info);
    // A non-empty start value, so the empty error expected below proves that the callback ran.
    std::string error = "unset";
    review.LaunchReviewFlow(*info, [&](const std::string& e) { error = e; });
    tw.StepSeconds(0.2);
    EXPECT_EQ(error, "");
    EXPECT_EQ(review.flowsShown(), 1);

    review.Configure({true, false, 0.0});
    std::string requestError;
    review.RequestReviewFlow([&](std::optional<InAppReview::ReviewInfo> i, const std::string& e) {
        // Still holds the first request's info, so finding it empty afterwards shows that the
        // second answer overwrote it.
        info = i;
        requestError = e;
    });
    tw.Step();
    EXPECT_FALSE(info);
    EXPECT_FALSE(requestError.empty());
}

TEST(MediationInfoPluginTest, AnswersInThePublisherFormatOrFails) {
    TestWorld tw;
    MediationInfoPlugin& plugin = tw->Module<MediationInfoPlugin>();
    plugin.SetNetworks({{"NetA", 1, R"({"placementId":"p1"})"}, {"NetB", 0, "{}"}});
    auto answer = plugin.GetAdsInformation();
    ASSERT_TRUE(answer.text);
    // Entries are joined by "$$$" and the fields of an entry by "~~~", with a position counted
    // from zero in front: the second network, NetB with 0 and "{}", becomes "1~~~NetB~~~0~~~{}".
    EXPECT_EQ(*answer.text, R"(0~~~NetA~~~1~~~{"placementId":"p1"}$$$1~~~NetB~~~0~~~{})");
    // Another class name yields no text, even though networks are set.
    EXPECT_FALSE(plugin.GetAdsInformation("some.other.Class").text);
    // From here the failure wins over the networks set above: there is no text, and the message
    // comes back as the error.
    plugin.SetFailure("plugin crashed");
    answer = plugin.GetAdsInformation();
    EXPECT_FALSE(answer.text);
    EXPECT_EQ(answer.error, "plugin crashed");
}

}  // namespace
