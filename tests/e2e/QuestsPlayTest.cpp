/*
 * Plays the daily calendar and the quest screens through taps, with a temporary save and a device
 * clock the tests set themselves. Launch stands for one run of the game: it opens the save, fixes
 * the time, loads the main scene and commits on destruction, so successive launches share progress
 * through the file alone. Expected rewards are read from the game's own records and compared with
 * the store before and after each claim.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "battle/Done_GameController.h"
#include "common/ReturningPlayer.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"
#include "progression/Controler_MainQuest.h"
#include "progression/Controller_Each_Quest.h"
#include "progression/FormDailyGift.h"
#include "progression/FormDailyTask.h"
#include "progression/SetImageToDailyGIFT.h"
#include "scene/SceneBuilder.h"
#include "screens/FormMenuHome.h"
#include "screens/ShowNoteAchievement.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

using SysClock = std::chrono::system_clock;
// 2026-03-10 12:00 UTC.
const SysClock::time_point kFirstDay = SysClock::from_time_t(1773144000);

// One launch of the game on the save file, at `now` by the reward clock, past its first frames.
struct Launch {
    // The world is declared before the driver because the driver is built on it. It is also still
    // alive while the destructor body commits the save.
    TestWorld w;
    UiDriver ui{w};
    Done_GameController* c = nullptr;

    // The save and the clock must be in place before the scene loads, because the calendar decides
    // at startup whether to open. A negative level leaves the saved one untouched, which lets
    // later launches carry on from the first.
    Launch(const std::string& save, SysClock::time_point now, int level = -1) {
        w->Module<KeyValueStore>().Open(save);
        w->Module<CheatResistantClock>().SetDeviceClock([now] { return now; });
        if (level >= 0) Store::SetInt("level_name", level);
        testing_support::MarkSaleShownToday();
        w->SetSceneBuilder(scene::BuildScene);
        w->LoadScene(scene::kMainScene);
        w.StepSeconds(0.5);
        c = Done_GameController::Current;
    }
    // Committing here is what lets the next Launch on the same path see this run's changes, so one
    // launch must end before the next begins.
    ~Launch() { w->Module<KeyValueStore>().Commit(); }

    FormDailyGift& gift() const { return *c->UIcontrol->formDailyGift; }
    bool CalendarShown() const { return gift().gameObject().activeInHierarchy(); }
    GameObject& Find(GameObject& root, const std::string& name) const {
        Transform* t = root.transform().Find(name);
        EXPECT_TRUE(t) << name;
        return t->gameObject();
    }
    void Tap(GameObject& o) {
        ui.Tap(o);
        w.Step(2);
    }
};

// An empty amount counts as zero, since std::stoi would throw on it; "500" gives 500.
int Amount(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

}  // namespace

// The launches of a player past level 1: the first launch of a day opens the calendar and its
// claim pays; a second launch that day opens nothing; the next day's launch offers the next
// day; with the clock set back a day nothing opens.
TEST(QuestsPlay, TheCalendarOverLaunches) {
    // The folder outlives all four launches, while each launch sits in its own block so that its
    // save is committed before the next one opens it.
    TempFolder dir;
    const std::string save = dir.File(KeyValueStore::kFileName);
    {
        Launch l(save, kFirstDay, 3);
        ASSERT_TRUE(l.CalendarShown());
        EXPECT_EQ(Store::GetInt("countday"), 0);
        // The record's loaianh1 doubles as the store key the gift is paid into, and soluong1 is
        // the amount as text.
        const ThongSoMoiNgay& record = *l.gift().ImageDailyGift->Record(0);
        const int before = Store::GetInt(record.loaianh1);
        l.Tap(*l.gift().claimDailyGift);
        EXPECT_EQ(Store::GetInt(record.loaianh1), before + Amount(record.soluong1));
        l.Tap(*l.gift().closeDailyGift);
        EXPECT_FALSE(l.gift().gameObject().activeSelf());
    }
    {
        // Three hours after noon UTC is still the same date, so the gift already claimed must not
        // be offered again.
        Launch again(save, kFirstDay + std::chrono::hours(3));
        EXPECT_FALSE(again.CalendarShown()) << "a second launch the same day";
        EXPECT_EQ(Store::GetInt("received_daily_gift"), 1);
    }
    {
        Launch next(save, kFirstDay + std::chrono::hours(24));
        ASSERT_TRUE(next.CalendarShown()) << "the next day";
        EXPECT_EQ(Store::GetInt("countday"), 1);
        EXPECT_TRUE(next.gift().claimDailyGift->activeSelf());
    }
    {
        // This launch is dated a day before the previous one. The day counter must neither advance
        // nor fall back, so it stays at 1.
        Launch back(save, kFirstDay);
        EXPECT_FALSE(back.CalendarShown()) << "the clock set back a day";
        EXPECT_EQ(Store::GetInt("countday"), 1);
    }
}

// Every day of the cycle and the start of the next, in one run that lasts 29 days: each day
// the home screen's calendar button opens the new day, whose gift is claimed by tapping (day 1
// at once, later days through the popup's take-once button).
TEST(QuestsPlay, EveryCalendarDayClaimedFromTheHomeScreen) {
    TempFolder dir;
    SysClock::time_point now = kFirstDay;
    TestWorld w;
    w->Module<KeyValueStore>().Open(dir.File(KeyValueStore::kFileName));
    // The clock reads now by reference, unlike in Launch, so adding 24 hours below changes the
    // date inside the running game. The variable is declared before the world and so outlives it.
    w->Module<CheatResistantClock>().SetDeviceClock([&now] { return now; });
    Store::SetInt("level_name", 3);
    w->SetSceneBuilder(scene::BuildScene);
    w->LoadScene(scene::kMainScene);
    w.StepSeconds(0.5);
    UiDriver ui(w);
    Done_GameController& c = *Done_GameController::Current;
    FormDailyGift& gift = *c.UIcontrol->formDailyGift;
    auto tap = [&](GameObject& o) {
        ui.Tap(o);
        w.Step(2);
    };
    for (int day = 0; day <= 28; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        // The launch itself opens the calendar on the first day; on later days no scene is loaded,
        // so the home button has to open it.
        if (day > 0) {
            now += std::chrono::hours(24);
            tap(c.formMenuHome->transform().Find("CalendarButton")->gameObject());
        }
        ASSERT_TRUE(gift.gameObject().activeInHierarchy());
        // The cycle has 28 days counted from zero: day 27 uses record 27, and day 28 wraps round
        // to record 0.
        const int index = day % 28;
        EXPECT_EQ(Store::GetInt("countday"), index);
        const ThongSoMoiNgay& record = *gift.ImageDailyGift->Record(index);
        const int before1 = Store::GetInt(record.loaianh1);
        // An empty loaianh2 means the day has no second gift, so there is no key to read or check.
        const int before2 = record.loaianh2.empty() ? 0 : Store::GetInt(record.loaianh2);
        tap(*gift.claimDailyGift);
        // Record 0 pays straight from the claim button, both on the first day and after the wrap.
        // The other days pay only once the popup is answered.
        if (index > 0) {
            ASSERT_TRUE(gift.PopUpX2DailyGift->activeInHierarchy());
            tap(gift.PopUpX2DailyGift->transform().Find("PopPanel/TakeOnce")->gameObject());
        }
        EXPECT_FALSE(gift.PopUpX2DailyGift->activeSelf());
        EXPECT_EQ(Store::GetInt("received_daily_gift"), 1);
        EXPECT_EQ(Store::GetInt(record.loaianh1), before1 + Amount(record.soluong1)) << record.loaianh1;
        if (!record.loaianh2.empty()) {
            EXPECT_EQ(Store::GetInt(record.loaianh2), before2 + Amount(record.soluong2)) << record.loaianh2;
        }
        tap(*gift.closeDailyGift);
        EXPECT_FALSE(gift.gameObject().activeSelf());
    }
}

// From the home screen into the quest screen: every achievement's first stage and every task
// of the board claimed by tapping its claim button.
TEST(QuestsPlay, EveryQuestRowClaimedFromTheHomeScreen) {
    TempFolder dir;
    Launch l(dir.File(KeyValueStore::kFileName), kFirstDay, 8);
    // The day's gift first: the calendar closes once it is taken.
    l.Tap(*l.gift().claimDailyGift);
    l.Tap(*l.gift().closeDailyGift);
    ASSERT_FALSE(l.CalendarShown());
    Store::SetInt("highscore200", 45);
    GameObject& home = l.c->formMenuHome->gameObject();
    ASSERT_TRUE(home.activeInHierarchy());
    GameObject& screen = *l.c->UIcontrol->formDailyTask->mainQuest[0]->Achievement;
    auto& lists = *screen.GetComponent<Controler_MainQuest>();

    auto claim = [&](Controller_Each_Quest& q) {
        SCOPED_TRACE("quest " + std::to_string(q.num_quest));
        // The first stage's reward type picks the store key to watch: 1 is gold, 2 is gem, 3 is
        // CountNormalBox and anything else CountEpicBox.
        const std::string key = q.TypeOfPresent[0] == 1 ? "gold" : q.TypeOfPresent[0] == 2 ? "gem"
                               : q.TypeOfPresent[0] == 3 ? "CountNormalBox" : "CountEpicBox";
        const int before = Store::GetInt(key);
        GameObject& button = q.transform().GetChild(1)->GetChild(0)->gameObject();
        ASSERT_TRUE(button.activeInHierarchy());
        l.Tap(button);
        // The stage counter goes from 0 to 1, so the payment expected next is the first stage's,
        // tien[0].
        EXPECT_EQ(Store::GetInt("LVQ" + std::to_string(q.num_quest)), 1);
        EXPECT_EQ(Store::GetInt(key), before + q.tien[0]);
    };

    for (int i = 0; i < lists.All->transform().childCount(); ++i) {
        auto& q = *lists.All->transform().GetChild(i)->gameObject().GetComponent<Controller_Each_Quest>();
        // Progress is written before the quest screen opens, so the rows come up ready to claim. A
        // timed quest is set one short of its mark: with a first mark of 5 it gets 4, an ordinary
        // one 5.
        Store::SetInt("Q" + std::to_string(q.num_quest), q.isTime ? q.mau[0] - 1 : q.mau[0]);
    }
    l.Tap(l.Find(home, "QuestsButton"));
    ASSERT_TRUE(screen.activeInHierarchy());
    for (int i = 0; i < lists.All->transform().childCount(); ++i)
        claim(*lists.All->transform().GetChild(i)->gameObject().GetComponent<Controller_Each_Quest>());

    // The board shows a day's draw; each task is brought into it in turn.
    l.Tap(l.Find(screen, "TabDaily"));
    FormDailyTask& board = *l.c->UIcontrol->formDailyTask;
    for (int id = 0; id < FormDailyTask::kTaskRows; ++id) {
        // Tasks and slots fall into the same three ranges, 0 to 7, 8 to 13 and 14 to 16, and a
        // task is looked for only among the slots of its own range.
        const int first = id < 8 ? 0 : id < 14 ? 8 : 14;
        const int last = id < 8 ? 7 : id < 14 ? 13 : 16;
        for (int slot = first; slot <= last; ++slot)
            if (Store::GetInt("NoOfQuest" + std::to_string(slot)) == id) {
                // Swapping, rather than overwriting, keeps every task in the draw once. If task 5
                // is in slot 3 and slot 0 holds task 2, slot 3 gets 2 and slot 0 gets 5. The
                // displaced task must be saved first, or its number would be lost.
                Store::SetInt("NoOfQuest" + std::to_string(slot), Store::GetInt("NoOfQuest" + std::to_string(first)));
                Store::SetInt("NoOfQuest" + std::to_string(first), id);
            }
        // The board is set again from the changed slots before the row is used. Rows are found by
        // task id, not by slot.
        board.SetDailyTask();
        auto& q = *board.DailyTask->transform().GetChild(id)->gameObject().GetComponent<Controller_Each_Quest>();
        Store::SetInt("Q" + std::to_string(q.num_quest), q.mau[0]);
        // The counter was written straight to the store, so the row has to refresh before its
        // claim button can be expected to show.
        q.SetProgress();
        claim(q);
    }
    EXPECT_EQ(Store::GetInt("Q114"), FormDailyTask::kTaskRows) << "each task claimed raised the chests";
    // Gold is read after the last task is claimed, so the 750 comes from the chest alone.
    const int gold = Store::GetInt("gold");
    l.Tap(board.mainQuest[0]->transform().GetChild(1)->GetChild(0)->gameObject());
    EXPECT_EQ(Store::GetInt("gold"), gold + 750);
}
