#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ServicesFixture.h"
#include "common/TempFolder.h"
#include "platform/core/World.h"
#include "platform/sdk/GameServices.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "services/Dorv_Interface.h"
#include "services/FormAchievementGoogle.h"
#include "services/GooglePlayServices.h"

using namespace platform;
using testing_support::ServicesFixture;

namespace {

constexpr const char* kCampaign = "desktop-leaderboard-campaign";
constexpr const char* kBoss = "desktop-leaderboard-boss";
constexpr const char* kEndless = "desktop-leaderboard-endless";

// The facade with the game-services driver and the three rank texts; the stand-in answers at
// once and may start from boards that other players already fill.
struct RankFixture : ServicesFixture {
    // Holds the board file that the constructor writes, so it has to live as long as the fixture.
    testing_support::TempFolder folder;
    GooglePlayServices* driver = nullptr;
    Text* texts[3] = {};

    explicit RankFixture(const std::string& boards = "",
                         GameServices::SignInStatus signIn = GameServices::SignInStatus::Success) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Configure receives the folder.
        if (!boards.empty()) std::ofstream(folder.File("game_services.json")) << boards;
        GameServices::Config config;
        config.delay = 0.0;
        config.signInResult = signIn;
        if (!boards.empty()) config.dataFolder = folder.path();
        w->Module<GameServices>().Configure(config);
        driver = &w.Create("GameServices").AddComponent<GooglePlayServices>();
        // The order matters: index 0 is the campaign text, 1 the boss text and 2 the endless text,
        // and the tests pass these indexes to Shown.
        GameObject* holders[3] = {&w.Create("RankText"), &w.Create("RankBossText"), &w.Create("RankEndlessText")};
        for (int i = 0; i < 3; ++i) {
            texts[i] = &holders[i]->AddComponent<Text>();
            // A known starting text lets a test tell an untouched field ("old") from one that was
            // cleared ("").
            texts[i]->SetText("old");
        }
        facade->WorldRankText = holders[0];
        facade->WorldRankBossText = holders[1];
        facade->WorldRankEndlessText = holders[2];
        facade->SignInBtn = &w.Create("SignInBtn");
        // Three different values show which stored number reaches which board: 500 goes to the
        // campaign, 7 to the boss and 12 to the endless board.
        Store::SetInt("totalscore", 500);
        Store::SetInt("totalstar", 7);
        Store::SetInt("highscore200", 12);
    }
    // Signs in at the module itself, without the facade's button. The two frames give the answer
    // time to arrive before the test goes on.
    void SignIn() {
        w->Module<GameServices>().Authenticate({});
        w.Step(2);
    }
    // Returns the local player's score on a board, or -1 when the player has no row there. Real
    // scores here are positive, so -1 can't be mistaken for one.
    int64_t Best(const char* board) {
        for (const auto& e : w->Module<GameServices>().Board(board))
            if (e.player == "Desktop player") return e.score;
        return -1;
    }
    std::string Shown(int i) const { return texts[i]->text(); }
};

}  // namespace

TEST(GameServices, NeverSignedInNothingIsSubmittedAndNoSignInHappens) {
    RankFixture f;
    // Lets the facade's first frames pass with no stored flag, which is the moment an automatic
    // sign-in would happen.
    f.w.Step(3);
    f.facade->SubmitScore();
    f.facade->ShowRank();
    f.w.Step(3);
    EXPECT_EQ(f.Best(kCampaign), -1);
    EXPECT_EQ(Store::GetInt("signInGPS"), 0);
    EXPECT_EQ(f.Shown(0), "old") << "the texts keep their content";
    EXPECT_TRUE(f.facade->SignInBtn->activeSelf());
    EXPECT_FALSE(f.w.LogContains("sign in 2"));
}

// The inner block destroys the first world before the second fixture is built, so the two launches
// don't overlap.
TEST(GameServices, SignInFromTheButtonStoresTheFlagSubmitsInOrderAndALaterLaunchSignsInAgain) {
    {
        RankFixture f;
        f.w.Step();
        f.facade->SignInGPS("leaderboard");
        EXPECT_TRUE(f.w.LogContains("sign in 2"));
        // The sign-in answer and the submissions that follow it come in these frames; the driver
        // is not expected to be connected before them.
        f.w.Step(3);
        EXPECT_TRUE(f.driver->isConnected);
        EXPECT_EQ(Store::GetInt("signInGPS"), 1);
        EXPECT_EQ(f.Best(kCampaign), 500);
        EXPECT_EQ(f.Best(kBoss), 7);
        EXPECT_EQ(f.Best(kEndless), 12);
        // Signed in now: the button submits again and opens the boards.
        f.w.ClearLog();
        f.facade->SignInGPS("leaderboard");
        const std::string log = f.w.LogText();
        // `find` gives the offset of the first match, so comparing the offsets checks that the
        // campaign goes first, then boss, then endless.
        const size_t a = log.find("score 500 to \"desktop-leaderboard-campaign\"");
        const size_t b = log.find("score 7 to \"desktop-leaderboard-boss\"");
        const size_t c = log.find("score 12 to \"desktop-leaderboard-endless\"");
        ASSERT_NE(a, std::string::npos) << log;
        EXPECT_LT(a, b);
        EXPECT_LT(b, c);
        EXPECT_TRUE(f.w.LogContains("GameServices: leaderboard \"desktop-leaderboard-campaign\""));
        EXPECT_EQ(f.facade->panel, "leaderboard");
    }
    // The next launch: the facade's first frame signs in because the flag is stored.
    RankFixture f;
    // Both values must be stored before the first step, because the facade reads the flag in its
    // first frame. The 900 replaces the fixture's 500, so the score seen below must come from this
    // launch.
    Store::SetInt("signInGPS", 1);
    Store::SetInt("totalscore", 900);
    f.w.Step(4);
    EXPECT_TRUE(f.driver->isConnected);
    EXPECT_EQ(f.Best(kCampaign), 900);
    EXPECT_FALSE(f.facade->SignInBtn->activeSelf());
}

TEST(GameServices, AFailedSignInLeavesTheFlagAndTheConnectionOff) {
    RankFixture f("", GameServices::SignInStatus::Canceled);
    f.w.Step();
    f.facade->SignInGPS("default");
    f.w.Step(3);
    EXPECT_FALSE(f.driver->isConnected);
    EXPECT_TRUE(f.w.LogContains("connect failed"));
    EXPECT_EQ(Store::GetInt("signInGPS"), 0);
    EXPECT_EQ(f.Best(kCampaign), -1);
}

// A rank is one more than the number of better players. On the campaign board 500 stands below
// 9000 and 800, giving 3; on the boss board 7 beats 3, giving 1; the endless board has no other
// rows, giving 1. "Daily" matches no board, so the three texts stay as they were.
TEST(GameServices, TheRankOfTheChosenBoardShowsWhenItsLoadReturns) {
    // Two better players on the campaign board, nobody on the endless one.
    const std::string boards =
        R"({"boards": {"desktop-leaderboard-campaign": [{"player": "A", "score": 9000}, {"player": "B", "score": 800}],
                       "desktop-leaderboard-boss": [{"player": "A", "score": 3}]}})";
    struct Case {
        const char* mode;
        int shownAt;  // -1: only the button hides
        const char* text;
    };
    for (const Case k : {Case{"Campaign", 0, "3"}, Case{"Boss", 1, "1"}, Case{"Endless", 2, "1"},
                         Case{"Daily", -1, "old"}}) {
        SCOPED_TRACE(k.mode);
        // A new fixture for each mode keeps submitted scores and changed texts from reaching the
        // next case.
        RankFixture f(boards);
        f.SignIn();
        f.facade->showRankMode = k.mode;
        f.facade->SubmitScore();
        if (k.shownAt >= 0) {
            // Checked before any step, as the load has been requested but its answer needs a
            // frame.
            EXPECT_EQ(f.Shown(k.shownAt), "Calculating") << "until the load returns";
        }
        f.w.Step(3);
        EXPECT_FALSE(f.facade->SignInBtn->activeSelf());
        for (int i = 0; i < 3; ++i) {
            // With a known mode, the chosen text holds the rank and the other two are emptied.
            // With an unknown mode all three keep "old".
            const std::string expected = k.shownAt < 0 ? "old" : i == k.shownAt ? k.text : "";
            EXPECT_EQ(f.Shown(i), expected) << i;
        }
    }
}

TEST(GameServices, AnotherBoardsLateLoadLeavesTheShownRank) {
    const std::string boards =
        R"({"boards": {"desktop-leaderboard-campaign": [{"player": "A", "score": 9000}, {"player": "B", "score": 800}]}})";
    RankFixture f(boards);
    f.SignIn();
    f.facade->SubmitScore();
    f.w.Step(3);
    ASSERT_EQ(f.Shown(0), "3");
    // A campaign load is out when the player turns to the boss rank.
    f.facade->ShowRank();
    f.facade->showRankMode = "Boss";
    f.facade->ShowRank();
    EXPECT_EQ(f.Shown(1), "Calculating");
    EXPECT_EQ(f.Shown(0), "");
    f.w.Step(3);
    EXPECT_EQ(f.Shown(1), "1");
    EXPECT_EQ(f.Shown(0), "") << "the campaign answer came for a board no longer shown";
    EXPECT_EQ(f.facade->Rank, 1);
}

TEST(GameServices, TheOverlayFollowsTheAnchorsNowOrLaterAndParksWhenClosed) {
    testing_support::TestWorld w;
    GameObject& o = w.Create("FormAchievementGoogle");
    auto& overlay = o.AddComponent<FormAchievementGoogle>();
    Transform* items[5];
    const char* names[5] = {"RankText", "RankText1", "RankText2", "SignInRank", "LeaderboardGPS"};
    for (int i = 0; i < 5; ++i) items[i] = &w.Create(names[i], &o.transform()).transform();
    overlay.RankText = items[0];
    overlay.RankText1 = items[1];
    overlay.RankText2 = items[2];
    overlay.SignInRank = items[3];
    overlay.LeaderboardGPS = items[4];
    Transform& texts = w.Create("TextWordRank").transform();
    Transform& button = w.Create("btnWorldRank").transform();
    texts.SetPosition(Vector3(1.0f, 2.0f, 0.0f));
    button.SetPosition(Vector3(-1.0f, -2.0f, 0.0f));

    // The four text items move at once, while the fifth waits for the delay given to
    // SetBtnPosition.
    overlay.Open();
    overlay.SetPositionText(texts);
    overlay.SetBtnPosition(button, 1.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i]->position(), Vector3(1.0f, 2.0f, 0.0f)) << names[i];
    EXPECT_NE(items[4]->position(), Vector3(-1.0f, -2.0f, 0.0f));
    // The anchor's position after the wait counts.
    button.SetPosition(Vector3(-3.0f, -2.0f, 0.0f));
    // Slightly more than the one-second delay, so the frame that ends the wait is included. The
    // button anchor has moved from x = -1 to x = -3 meanwhile, and the item must land on -3.
    w.StepSeconds(1.05);
    EXPECT_EQ(items[4]->position(), Vector3(-3.0f, -2.0f, 0.0f));

    overlay.Close();
    EXPECT_FALSE(o.activeSelf());
    // Closing moves the items far away as well as switching their parent off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i]->position(), Vector3(1000.0f, 1000.0f, 1000.0f)) << names[i];
}
