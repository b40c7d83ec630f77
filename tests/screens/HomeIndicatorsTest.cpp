/*
 * Checks when the home screen's dots, prompts and coin badges show. The tests make a row claimable
 * by switching on its marker object, open the home screen or call a checking component directly,
 * then step simulated time because the dots are decided after a short delay. Progress and one-time
 * flags live in the Store, so a test writes those keys before the call that reads them. The shared
 * fixture first closes the home screen, so that a test controls when the opening happens.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "progression/CheckOffer.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/BaoHieu.h"
#include "screens/FormMenuHome.h"
#include "screens/ShowCoinLogin.h"
#include "screens/ShowNoteAchievement.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScreensFixture;

namespace {

// A row's claim marker is the first child of its second child. Rows built otherwise give null, so
// loops over a whole list must test the result.
GameObject* Marker(Transform& row) {
    if (row.childCount() < 2 || row.GetChild(1)->childCount() == 0) return nullptr;
    return &row.GetChild(1)->GetChild(0)->gameObject();
}

// The references are bound from the scene that the ScreensFixture base has already built, so they
// must stay members of a class derived from it.
struct Home : ScreensFixture {
    FormMenuHome& home = *c->formMenuHome;
    BaoHieu& notices = *home.gameObject().GetComponentInChildren<BaoHieu>(true);
    ShowNoteAchievement& tabs = *ShowNoteAchievement::Current;

    // The qualified call runs the base class's Close even if FormMenuHome overrides it; the half
    // second passes before the test body begins.
    Home() { home.FormBase::Close(); w.StepSeconds(0.5); }
    // Every claim marker of both lists hidden, as with nothing to claim.
    void NothingToClaim() {
        for (GameObject* list : {home.All.get(), home.All2.get()})
            for (int i = 0; i < list->transform().childCount(); ++i)
                if (GameObject* m = Marker(*list->transform().GetChild(i))) m->SetActive(false);
    }
    // The first daily row with a claim marker.
    Transform& DailyRow() {
        Transform& list = home.All2->transform();
        for (int i = 0; i < list.childCount(); ++i)
            if (Marker(*list.GetChild(i))) return *list.GetChild(i);
        // ADD_FAILURE marks the test failed but does not leave the function, so a valid reference
        // still has to be returned.
        ADD_FAILURE() << "no daily row";
        return list;
    }
    // Markers are hidden after the opening, so one that was switched on by then does not count as
    // a claim.
    void OpenHome() {
        home.FormBase::Open();
        NothingToClaim();
    }
};

}  // namespace

TEST(HomeIndicators, AClaimableTaskOffTheBoardLightsOnlyTheDailyTabDot) {
    Home f;
    ASSERT_EQ(ShowNoteAchievement::Current, &f.tabs);
    f.OpenHome();
    // Lit by hand first, so finding it dark later proves that the check switched it off.
    f.home.chamdo->SetActive(true);
    Transform& row = f.DailyRow();
    // The row is off while its marker's own flag is on. The home dot needs both, the tab dot only
    // the marker.
    row.gameObject().SetActive(false);
    Marker(row)->SetActive(true);
    f.tabs.ShowEnable();
    f.w.StepSeconds(0.2);
    EXPECT_FALSE(f.home.chamdo->activeSelf()) << "the home dot counts only tasks on the board";
    EXPECT_TRUE(f.tabs.NoteDaily->activeSelf()) << "the tab dot looks at the marker alone";
    EXPECT_FALSE(f.tabs.NoteAchievement->activeSelf());

    row.gameObject().SetActive(true);
    // Begin repeats the home check without closing and reopening the screen.
    f.notices.Begin();
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.home.chamdo->activeSelf()) << "on the board it counts";
}

TEST(HomeIndicators, AnAchievementToClaimLightsTheHomeDotATenthAfterHomeShows) {
    Home f;
    f.OpenHome();
    GameObject& list = *f.home.All;
    ASSERT_GT(list.transform().childCount(), 0);
    // The last row is used, so a scan that stopped early would miss it.
    Marker(*list.transform().GetChild(list.transform().childCount() - 1))->SetActive(true);
    f.home.FormBase::Close();
    f.w.Step(1);
    f.home.FormBase::Open();
    f.w.Step(1);
    EXPECT_FALSE(f.home.chamdo->activeSelf()) << "never within the activation";
    // Together with the single step above, 0.12 s lies just past the tenth of a second after which
    // the dot is decided.
    f.w.StepSeconds(0.12);
    EXPECT_TRUE(f.home.chamdo->activeSelf());
    EXPECT_TRUE(f.notices.Check1_achie);
    f.tabs.ShowEnable();
    f.w.StepSeconds(0.12);
    EXPECT_TRUE(f.tabs.NoteAchievement->activeSelf());
    EXPECT_FALSE(f.tabs.NoteDaily->activeSelf());
}

TEST(HomeIndicators, EmptyListsLeaveTheDotsAsTheyWere) {
    Home f;
    f.OpenHome();
    f.w.StepSeconds(0.2);
    f.home.FormBase::Close();
    f.w.StepSeconds(0.5);
    f.notices.Get1.clear();
    f.notices.Get2.clear();
    f.notices.Get3.clear();
    // With no rows to go through, nothing rewrites this flag, so the value left in it still lights
    // the dot.
    f.notices.Check1_achie = true;
    f.home.FormBase::Open();
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.home.chamdo->activeSelf());
    f.tabs.GroupBtnDaily.clear();
    f.tabs.NoteDaily->SetActive(true);
    f.tabs.ShowEnable();
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.tabs.NoteDaily->activeSelf());
}

TEST(HomeIndicators, ThePromptsFollowTheProgressAndTheTutorials) {
    struct Case {
        int levels;
        bool begindaily, upgradeLimit;
        bool gift, saleAndDonate;
    };
    // No levels gives no prompt. With 3 levels, the gift comes only if its day has not begun and
    // the limit tutorial is done; otherwise the sale and donate checks run instead.
    for (const Case k : {Case{0, false, true, false, false}, Case{3, false, true, true, false},
                         Case{3, true, true, false, true}, Case{3, false, false, false, true}}) {
        Home f;
        Store::SetInt("level_name", k.levels);
        Store::DeleteKey("begindaily");
        if (k.begindaily) Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
        if (k.upgradeLimit) Store::SetInt("TutorialUpgradeFighter1_Limit", 1);
        // Both counters are read before the opening and compared as differences, since building
        // the scene may already have raised them.
        const int sales = watchtoEarnCoins::Current->saleFighterChecks;
        const int donations = f.c->checkOffer->donateButtonChecks;
        f.home.FormBase::Open();
        f.w.StepSeconds(0.2);
        const std::string what = std::to_string(k.levels) + (k.begindaily ? " begun" : "") + (k.upgradeLimit ? " limit" : "");
        // A key stored by the case itself proves nothing, so only a key that appears during the
        // opening counts as the gift prompt.
        EXPECT_EQ(!k.begindaily && Store::HasKey("begindaily"), k.gift) << what << ": the gift calendar's day starts";
        EXPECT_EQ(watchtoEarnCoins::Current->saleFighterChecks - sales, k.saleAndDonate ? 1 : 0) << what;
        EXPECT_EQ(f.c->checkOffer->donateButtonChecks - donations, k.saleAndDonate ? 1 : 0) << what;
    }
}

TEST(HomeIndicators, TheOneShotGiftPromptIsTriedOnceEver) {
    Home f;
    Store::SetInt("level_name", 3);
    Store::DeleteKey("begindaily");
    Store::SetInt("BackToshowDailyGift2", 1);
    f.notices.Show();
    EXPECT_FALSE(Store::HasKey("begindaily")) << "tried before, in an earlier run";
    // With the flag gone the prompt runs once, starts the day and sets the flag to 1, which is
    // what blocked Show above.
    Store::DeleteKey("BackToshowDailyGift2");
    f.notices.BackToshowDailyGift2();
    f.w.StepSeconds(0.2);
    EXPECT_EQ(Store::GetInt("BackToshowDailyGift2"), 1);
    EXPECT_TRUE(Store::HasKey("begindaily"));
}

TEST(HomeIndicators, ASecondTabDotKeeperRemovesItself) {
    Home f;
    ShowNoteAchievement* first = ShowNoteAchievement::Current;
    GameObject& extra = f.w.world().CreateObject("SecondNotes");
    extra.AddComponent<ShowNoteAchievement>();
    f.w.Step(1);
    // The keeper that came first stays both the Current one and the only one found active ahead of
    // the newcomer.
    EXPECT_EQ(ShowNoteAchievement::Current, first);
    EXPECT_EQ(f.w.world().FindFirstActive<ShowNoteAchievement>(), first);
}

TEST(HomeIndicators, TheLoginCoinBadgeGoesOnceTheCoinsWereGiven) {
    Home f;
    Transform& canvas = *f.c->UIcontrol->transform().parent();
    for (const char* path : {"LoginPanel", "SocialLeaderboard"}) {
        Transform* panel = canvas.Find(path);
        ASSERT_NE(panel, nullptr) << path;
        panel->gameObject().SetActive(true);
        // Where a panel has this inner object, it must be on as well for the badge to be shown.
        if (Transform* inner = panel->Find("NotLogin")) inner->gameObject().SetActive(true);
        ShowCoinLogin* badge = panel->gameObject().GetComponentInChildren<ShowCoinLogin>(true);
        ASSERT_NE(badge, nullptr) << path;
        EXPECT_TRUE(badge->gameObject().activeSelf()) << path;
        panel->gameObject().SetActive(false);
    }
    // Stored while the panel is hidden: the badge reads it at the next showing and switches itself
    // off. The lookup passes true so that it still finds the inactive badge.
    Store::SetInt("Add_coin_LoginFB", 1);
    Transform* panel = canvas.Find("LoginPanel");
    panel->gameObject().SetActive(true);
    EXPECT_FALSE(panel->gameObject().GetComponentInChildren<ShowCoinLogin>(true)->gameObject().activeSelf());
}
