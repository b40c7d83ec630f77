/*
 * Runs the social driver and the friends panel against a scripted network and checks what they
 * leave in the store, the log and the scene. SocialRig scripts the network, creates the driver and
 * steps past its start-up; FriendsRig builds the panel on top and logs in through the panel, not
 * the driver. Answers arrive while frames are stepped, so a test calls, steps, then checks.
 * Logins, gifts and quests are remembered under store keys. The last two tests call static
 * functions and need no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/SocialNetwork.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/CheckNoteFriend.h"
#include "services/FB_Controller.h"
#include "services/FriendListManager.h"
#include "services/ItemFriend.h"
#include "services/LeaderboardEntry.h"
#include "services/SocialGraph.h"

using namespace platform;

namespace {

SocialNetwork::Profile Pilot(std::vector<SocialNetwork::Friend> friends = {}) {
    return {"1001", "Desk Pilot", "Hanoi", std::move(friends)};
}

// The social driver on the stand-in, which answers one frame later.
struct SocialRig {
    testing_support::TestWorld w;
    FB_Controller* fb = nullptr;

    explicit SocialRig(SocialNetwork::Profile profile, SocialNetwork::Script script = {}) {
        // Overrides the delay of whatever script the caller passed, so the short step counts in
        // the tests are enough for an answer.
        script.delay = 0.0;
        // The profile goes in before the driver exists, because the driver initialises against the
        // network in the frames stepped below.
        w->Module<SocialNetwork>().Configure({std::move(profile), {}, script});
        fb = &w.Create("FB_Controller").AddComponent<FB_Controller>();
        w.Step(3);  // the first frame's initialisation
    }
    SocialNetwork& sdk() { return w->Module<SocialNetwork>(); }
};

// The friends panel with its row template and the six packs laid out as the code addresses them.
struct FriendsRig : SocialRig {
    FriendListManager* panel = nullptr;
    std::vector<GameObject*> claimedMarks;

    explicit FriendsRig(std::vector<SocialNetwork::Friend> friends) : SocialRig(Pilot(std::move(friends))) {
        GameObject& o = w.Create("FriendsPanel");
        panel = &o.AddComponent<FriendListManager>();
        panel->fbController = fb;
        for (auto* view : {&panel->objNotLogin, &panel->objLogined, &panel->objHaveFr, &panel->objNotHaveFr,
                           &panel->txtLoading, &panel->objNotEnoughFr, &panel->note}) {
            GameObject& v = w.Create("View", &o.transform());
            v.SetActive(false);
            *view = &v;
        }
        panel->txtCountFr = &w.Create("Count", &o.transform()).AddComponent<Text>();
        GameObject& grid = w.Create("Grid", &o.transform());
        panel->recGridFr = &RectTransform::Of(grid);
        // A starting height of 10 shows that rows add to the height instead of replacing it: three
        // rows of 150 give 460.
        panel->recGridFr->SetSizeDelta(Vector2(900.0f, 10.0f));
        GameObject& row = w.Create("ItemFriend");
        row.SetActive(false);
        auto& item = row.AddComponent<ItemFriend>();
        item.imgAvt = &w.Create("Avatar", &row.transform()).AddComponent<Image>();
        item.txtName = &w.Create("Name", &row.transform()).AddComponent<Text>();
        GameObject& button = w.Create("Reward", &row.transform());
        w.Create("Text", &button.transform()).AddComponent<Text>();
        w.Create("Text", &button.transform()).AddComponent<Text>();
        item.btnReward = &button;
        panel->objFriend = &row;
        for (int i = 0; i < 6; ++i) {
            GameObject& pack = w.Create("Pack", &o.transform());
            GameObject& body = w.Create("Body", &pack.transform());
            w.Create("Title", &body.transform()).AddComponent<Text>();
            w.Create("Icon", &body.transform());
            // The children are created in an order that makes the mark the group's third child;
            // the spacer holds the second place.
            GameObject& group = w.Create("Group", &body.transform());
            w.Create("Claim", &group.transform());
            w.Create("Spacer", &group.transform());
            GameObject& mark = w.Create("Claimed", &group.transform());
            mark.SetActive(false);
            claimedMarks.push_back(&mark);
            panel->lstItemRewardFriends.push_back(&pack);
        }
    }
    // Four frames carry the login, the friend list and the pictures through, so the rows and their
    // sprites are ready when this returns.
    void LogIn() {
        panel->SetInit();
        w.Step(4);
    }
    std::vector<ItemFriend*> Rows() {
        std::vector<ItemFriend*> rows;
        for (auto& e : panel->entries)
            if (e) rows.push_back(e->GetComponent<ItemFriend>());
        return rows;
    }
};

std::vector<SocialNetwork::Friend> Friends(int n) {
    std::vector<SocialNetwork::Friend> list;
    for (int i = 0; i < n; ++i) list.push_back({std::to_string(100 + i), "Friend " + std::to_string(i)});
    return list;
}

}  // namespace

TEST(SocialLogin, TheLoginStopsTheClockWhileItsScreenIsUpPaysOnceAndASecondLoginLogsAgain) {
    SocialRig f(Pilot());
    ASSERT_TRUE(f.sdk().IsInitialized()) << "a launch initialises without logging in";
    EXPECT_FALSE(f.sdk().IsLoggedIn());
    f.fb->LoginFB();
    EXPECT_EQ(Time::scale(), 0.0f) << "the SDK's screen covers the game";
    // The answer has to arrive while the time scale is 0, so it must not wait on scaled time.
    f.w.Step(3);
    EXPECT_EQ(Time::scale(), 1.0f);
    EXPECT_FALSE(f.fb->IsLogIn);
    EXPECT_EQ(Store::GetInt("FB_Login"), 1);
    EXPECT_EQ(Store::GetInt("Add_coin_LoginFB"), 1);
    EXPECT_EQ(Store::GetInt("gold"), 500);
    EXPECT_TRUE(f.w.LogContains("fbName: Desk Pilot"));

    f.fb->Logout();
    // Only the login key is cleared; Add_coin_LoginFB keeps its 1 from the first payment. The
    // second name in the log proves that the login ran again, so the unchanged 500 gold is not
    // just a login that was skipped.
    Store::DeleteKey("FB_Login");
    f.fb->LoginFB();
    f.w.Step(3);
    EXPECT_EQ(Store::GetInt("FB_Login"), 1);
    EXPECT_EQ(f.w.LogCount("fbName: Desk Pilot"), 2);
    EXPECT_EQ(Store::GetInt("gold"), 500) << "the gift comes once";
}

TEST(SocialShare, NeedsALoginAndOnlyASuccessCountsTheQuests) {
    {
        SocialRig f(Pilot());
        f.fb->shareGame();
        f.w.Step(3);
        EXPECT_EQ(f.sdk().sharesPosted(), 0);
        EXPECT_TRUE(f.sdk().IsLoggedIn()) << "the share started the login";
        SocialNetwork::Script cancel;
        cancel.shareCancels = true;
        // A script handed straight to Configure bypasses the rig's constructor, so its delay has
        // to be zeroed here.
        cancel.delay = 0.0;
        f.sdk().Configure({Pilot(), {}, cancel});
        // The player is logged in by now, so this call reaches the share itself. The cancel line
        // in the log shows that an answer came, and Q117 still stays 0.
        f.fb->shareGame();
        f.w.Step(3);
        EXPECT_TRUE(f.w.LogContains("Share Cancelled"));
        EXPECT_EQ(Store::GetInt("Q117"), 0);
    }
    SocialRig f(Pilot());
    f.fb->LoginFB();
    f.w.Step(3);
    f.fb->shareGame();
    f.w.Step(3);
    EXPECT_TRUE(f.w.LogContains("Success on share"));
    for (const char* q : {"Q117", "Q118", "Q119"}) EXPECT_EQ(Store::GetInt(q), 1) << q;
}

TEST(FriendsList, RowsFollowTheGiftedKeysAndBadIdsNeverReachAPath) {
    FriendsRig f({{"7", "Ann"}, {"8", "Bo"}, {"bad/id", "Slash"}, {"x?y=1", "Query"}, {"9", "Cy"}});
    Store::SetInt("Gifted_ID_8", 1);
    f.LogIn();
    const auto rows = f.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(f.panel->numberEntry, 3);
    EXPECT_EQ(rows[0]->txtName->text(), "Ann");
    EXPECT_TRUE(rows[0]->btnReward->activeSelf());
    EXPECT_FALSE(rows[1]->btnReward->activeSelf()) << "this friend's gold was taken";
    EXPECT_EQ(f.w.LogCount("row skipped"), 2);
    EXPECT_FALSE(rows[0]->imgAvt->sprite.empty()) << "the picture answer becomes the row's sprite";
    EXPECT_FALSE(f.w.LogContains("bad/id/picture"));
    // The height counts rows made, not friends received: 10 + 3 × 150 = 460, where five friends
    // would have given 760.
    EXPECT_EQ(f.panel->recGridFr->sizeDelta().y, 10.0f + 3 * 150.0f);
    // Opening the panel again neither reloads nor grows it.
    f.panel->Click();
    f.w.Step(3);
    EXPECT_EQ(f.Rows().size(), 3u);
    EXPECT_EQ(f.panel->recGridFr->sizeDelta().y, 10.0f + 3 * 150.0f);

    // A double tap pays once.
    rows[0]->RewardFriend();
    rows[0]->RewardFriend();
    // Less than two seconds have been stepped so far, so the login gift is not in this sum yet.
    EXPECT_EQ(Store::GetInt("gold"), 200);
    // The panel's login gift comes 2 s after the login.
    f.w.StepSeconds(2.1);
    EXPECT_EQ(Store::GetInt("gold"), 200 + 500);
    EXPECT_TRUE(f.panel->objHaveFr->activeSelf());
}

TEST(FriendsList, PacksPayOnceForEnoughFriendsAndTheDotShowsWhileOneIsDue) {
    FriendsRig f(Friends(12));
    f.LogIn();
    ASSERT_EQ(f.panel->numberEntry, 12);
    f.panel->CheckShowNote();
    EXPECT_TRUE(f.panel->note->activeSelf());
    // Twelve friends are too few for pack 3. The refusal leaves its key at 0, so the pack does not
    // count as taken.
    f.panel->ClaimGiftAll(3);
    EXPECT_TRUE(f.panel->objNotEnoughFr->activeSelf());
    EXPECT_EQ(Store::GetInt("Gifted_Pack_3"), 0);
    // Pack 2 is claimed twice but adds its 5 gems once: 1 + 2 + 5 = 8, not 13.
    for (int pack : {0, 1, 2, 2}) f.panel->ClaimGiftAll(pack);
    EXPECT_EQ(Store::GetInt("gem"), 1 + 2 + 5);
    EXPECT_EQ(Store::GetInt("Present0"), 1);
    EXPECT_EQ(Store::GetInt("Present3"), 1);
    EXPECT_TRUE(f.claimedMarks[2]->activeSelf());
    EXPECT_FALSE(f.panel->note->activeSelf()) << "nothing more is due for 12 friends";
    f.panel->ClaimGiftAll(6);
    EXPECT_TRUE(f.w.LogContains("there is no friend pack 6"));

    // Pack 5 never lights the dot.
    for (int i = 0; i < 5; ++i) Store::SetInt("Gifted_Pack_" + std::to_string(i), 1);
    EXPECT_FALSE(FriendListManager::PackClaimable(f.panel->lstFriendsCanGift, 50));
    Store::SetInt("Gifted_Pack_4", 0);
    EXPECT_TRUE(FriendListManager::PackClaimable(f.panel->lstFriendsCanGift, 40));
    EXPECT_FALSE(FriendListManager::PackClaimable(f.panel->lstFriendsCanGift, 39));
}

TEST(SocialIds, OnlyPlainIdsAreValidAndPathsEncodeThem) {
    // The last id has 64 characters, the longest accepted; the list below ends with one of 65.
    for (const char* id : {"7", "abc_DEF_123", "1234567890123456789012345678901234567890123456789012345678901234"})
        EXPECT_TRUE(SocialGraph::ValidId(id)) << id;
    for (const char* id : {"", "a/b", "a?b", "a b", "..", "a%2F", "12345678901234567890123456789012345678901234567890123456789012345"})
        EXPECT_FALSE(SocialGraph::ValidId(id)) << id;
    EXPECT_EQ(SocialGraph::PicturePath("7"), "/7/picture?g&width=50&height=50");
    // PicturePath does not refuse a bad id. It encodes the slash as %2F, so the id stays a single
    // path segment.
    EXPECT_EQ(SocialGraph::PicturePath("a/b"), "/a%2Fb/picture?g&width=50&height=50");
}

TEST(SocialLeaderboard, LongNamesAreCutAtTheirLastBlankWithinFifteen) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // "blue sky fighter ace" is first limited to "blue sky fighte" and then cut at its last blank.
    // Sixteen letters without a blank are cut hard at 15, and exactly 15 pass whole. A blank in
    // first place is still the last one within the limit, so nothing remains of that name.
    for (const Case k : {Case{"blue sky fighter ace", "blue sky"}, Case{"abcdefghijklmnop", "abcdefghijklmno"},
                         Case{"abcdefghijklmno", "abcdefghijklmno"}, Case{" abcdefghijklmnopq", ""},
                         Case{"Ann", "Ann"}})
        EXPECT_EQ(LeaderboardEntry::CutName(k.name), k.shown) << k.name;
}
