/*
 * Drives the daily gift calendar inside a quest scene and reads the outcome back from the Store.
 * Three keys carry the state between calls: countday is the day index, received_daily_gift the
 * claimed flag, and begindaily the date of the last accepted day check. Set_gold_daily compares
 * that date with the clock and may open the calendar; BeforeDisableDaily, DisableX1 and DisableX2
 * then lead to the payout. Tests overwrite keys or calendar rows first and call the form
 * afterwards. Two further tests cover the parsing of the quest tables and the drawn size of box
 * icons.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "QuestFixture.h"
#include "common/StoreRestart.h"
#include "platform/store/DateTime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/FormEarnGift.h"
#include "progression/SetImageToDailyGIFT.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/screens/QuestData.h"

using namespace platform;
using testing_support::StoreRestart;

namespace {

// Takes the date from the reward clock in the text form that begindaily is stored in, so the two
// can be compared as strings.
std::string Today() { return watchtoEarnCoins::RewardNow().ToDateText(); }

// The calendar after the launch's own day check, closed again.
struct GiftFixture : QuestFixture {
    // The launch has already stored today's date and day 0. Closing the calendar here means that a
    // later Open() returning true comes from a check the test made itself.
    GiftFixture() : QuestFixture(1) { gift().Close(); w.Step(); }
    void Check() { gift().Set_gold_daily(); }
    bool Open() const { return gift().gameObject().activeSelf(); }
};

}  // namespace

TEST(DailyGift, TheFirstCheckOpensDayOneAndItsGiftIsPaidAtOnce) {
    // Uses QuestFixture directly, because GiftFixture would have closed the calendar this test
    // expects to find open.
    QuestFixture f(1);
    EXPECT_TRUE(f.gift().gameObject().activeSelf()) << "the launch's day check opened the calendar";
    EXPECT_EQ(Store::GetString("begindaily"), Today());
    EXPECT_EQ(Store::GetInt("countday"), 0);
    EXPECT_TRUE(Store::HasKey("NoOfQuest0")) << "the new-day reset ran";
    EXPECT_TRUE(f.gift().claimDailyGift->activeSelf());
    const ThongSoMoiNgay& day = *f.gift().ImageDailyGift->Record(0);
    // The record's reward key is also the Store key that gets credited. Zeroing it first makes the
    // balance afterwards equal to the gift alone.
    Store::SetInt(day.loaianh1, 0);
    // On day index 0 this call pays by itself and leaves the doubling popup hidden. On index 3,
    // tested below, it opens the popup and the payout waits for DisableX2.
    f.gift().BeforeDisableDaily();
    EXPECT_EQ(Store::GetInt(day.loaianh1), std::stoi(day.soluong1));
    EXPECT_FALSE(f.gift().PopUpX2DailyGift->activeSelf());
    EXPECT_EQ(Store::GetInt("received_daily_gift"), 1);
    EXPECT_TRUE(f.gift().closeDailyGift->activeSelf());
    f.gift().BeforeDisableDaily();
    f.gift().DisableX2();
    EXPECT_EQ(Store::GetInt(day.loaianh1), std::stoi(day.soluong1)) << "once a day";
}

TEST(DailyGift, TheDayAdvancesOncePerNewDateAndNeverForAClockSetBack) {
    GiftFixture f;
    f.Check();
    EXPECT_FALSE(f.Open()) << "a second check the same date";
    EXPECT_EQ(Store::GetInt("countday"), 0);

    // Q100 gets a non-zero value as a marker: it falls to 0 only if the new-day reset ran.
    f.AddDays(5);
    Store::SetInt("Q100", 4);
    f.Check();
    EXPECT_TRUE(f.Open());
    EXPECT_EQ(Store::GetInt("countday"), 1) << "a gap of five days advances one";
    EXPECT_EQ(Store::GetInt("Q100"), 0);
    EXPECT_EQ(Store::GetString("begindaily"), Today());

    // The stored day is later than the clock: the clock was set back.
    f.gift().Close();
    // The stored date is now one day ahead of the clock. The quest counter and the claimed flag
    // are both non-zero, so a reset or a reopened gift would be visible in either.
    Store::SetString("begindaily", watchtoEarnCoins::RewardNow().AddDays(1).ToDateText());
    Store::SetInt("Q100", 4);
    Store::SetInt("received_daily_gift", 1);
    f.Check();
    EXPECT_FALSE(f.Open());
    EXPECT_EQ(Store::GetInt("countday"), 1);
    EXPECT_EQ(Store::GetInt("Q100"), 4) << "nothing reset";
    EXPECT_EQ(Store::GetInt("received_daily_gift"), 1) << "nothing reopened";

    // A stored day that does not read counts as a new day, once.
    Store::SetString("begindaily", "someday");
    // The unreadable text moves countday from 1 to 2. The second check below leaves it at 2, which
    // requires the first one to have replaced "someday" with a date that reads.
    f.Check();
    EXPECT_TRUE(f.w.LogContains("holds \"someday\"")) << f.w.LogText();
    EXPECT_EQ(Store::GetInt("countday"), 2);
    f.gift().Close();
    f.Check();
    EXPECT_FALSE(f.Open());
    EXPECT_EQ(Store::GetInt("countday"), 2);
}

TEST(DailyGift, AfterTheLastDayTheCycleStartsAgain) {
    GiftFixture f;
    // Indexes run from 0 to 27, so 27 is the 28th and last day. The next new date has to give 0,
    // not 28.
    Store::SetInt("countday", 27);
    Store::SetInt("received_daily_gift", 0);
    f.gift().BeforeDisableDaily();
    f.gift().DisableX1();
    EXPECT_EQ(Store::GetInt("received_daily_gift"), 1);
    for (int i = 0; i < 28; ++i) EXPECT_FALSE(f.gift().image_dark[i]->activeSelf()) << "no day marked after day 28";
    f.AddDays(1);
    f.Check();
    EXPECT_EQ(Store::GetInt("countday"), 0);
    EXPECT_TRUE(f.gift().claimDailyGift->activeSelf());
}

TEST(DailyGift, TheDoubledClaimShowsAndPaysEveryRewardOnce) {
    GiftFixture f;
    SetImageToDailyGIFT& calendar = *f.gift().ImageDailyGift;
    // A row holds the day number, then a key and an amount for each of its two slots. Doubled,
    // this one is worth 2 x 500 = 1000 gold and 2 x 1 = 2 epic boxes.
    calendar.moingay[3] = {"4", "gold", "500", "CountEpicBox", "1"};
    Store::SetInt("countday", 3);
    Store::SetInt("received_daily_gift", 0);
    Store::SetInt("gold", 0);
    Store::SetInt("CountEpicBox", 0);
    f.gift().BeforeDisableDaily();
    ASSERT_TRUE(f.gift().PopUpX2DailyGift->activeSelf());
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_TRUE(f.gift().Child[slot]->transform().parent()->gameObject().activeSelf()) << "boxes shown too";
    f.gift().DisableX2();
    // The second call finds the day already claimed. Without that guard the totals would be 2000
    // and 4.
    f.gift().DisableX2();
    EXPECT_EQ(Store::GetInt("gold"), 1000);
    EXPECT_EQ(Store::GetInt("CountEpicBox"), 2);
    // The reward popup must list what was credited, in slot order and with the doubled amounts.
    EXPECT_EQ(f.c->formEarnGift->shownKeys, (std::vector<std::string>{"gold", "CountEpicBox"}));
    EXPECT_EQ(f.c->formEarnGift->shownAmounts, (std::vector<int>{1000, 2}));
}

TEST(DailyGift, AClaimIsOneStoreChange) {
    GiftFixture f;
    StoreRestart restart(f.w);
    Store::SetInt("level_name", 1);
    Store::SetInt("countday", 4);
    Store::SetInt("received_daily_gift", 0);
    Store::SetInt("gold", 100);
    f.gift().ImageDailyGift->moingay[4] = {"5", "gold", "1500", "", ""};
    // Reads the Store as a restart would find it on each side of the commit. Before it, both flag
    // and gold are old (0 and 100); after it, both are new (1 and 100 + 1500 = 1600). Split over
    // two commits, an interruption could leave a day paid but still claimable, or claimed but
    // unpaid.
    const StoreRestart::Reads reads = restart.Run([&] { f.gift().DisableX1(); });
    EXPECT_EQ(reads.beforeCommit.Int("received_daily_gift"), 0);
    EXPECT_EQ(reads.beforeCommit.Int("gold"), 100);
    EXPECT_EQ(reads.afterCommit.Int("received_daily_gift"), 1);
    EXPECT_EQ(reads.afterCommit.Int("gold"), 1600);
}

TEST(DailyGift, ADayWithoutAReadableRecordPaysNothingAndStaysOpen) {
    GiftFixture f;
    // The amount is not a number, so the row cannot be credited. The claimed flag must stay 0, or
    // the player would lose the day for nothing.
    f.gift().ImageDailyGift->moingay[2] = {"3", "gold", "lots", "", ""};
    Store::SetInt("countday", 2);
    Store::SetInt("received_daily_gift", 0);
    Store::SetInt("gold", 0);
    f.gift().BeforeDisableDaily();
    f.gift().DisableX2();
    EXPECT_EQ(Store::GetInt("gold"), 0);
    EXPECT_EQ(Store::GetInt("received_daily_gift"), 0);
    EXPECT_FALSE(f.gift().PopUpX2DailyGift->activeSelf()) << "nothing to credit, no popup";
    // This message counts days from one: index 2 is reported as day 3.
    EXPECT_TRUE(f.w.LogContains("day 3")) << f.w.LogText();
}

TEST(QuestTables, BadRowsAreLoggedWithTheirListAndIndexAndLeftOut) {
    testing_support::TestWorld w;
    const scene::QuestData good = scene::QuestData::Load();
    EXPECT_EQ(good.achievements.size(), 13u);
    EXPECT_EQ(good.chests.size(), 3u);
    for (int id = 0; id < scene::QuestData::kBoardRows; ++id) EXPECT_TRUE(good.board[id]) << id;
    for (const auto& d : good.days) EXPECT_FALSE(d.loaianh1.empty());
    // Has to be checked before the damaged tables are parsed, since both parses write to the same
    // log.
    EXPECT_FALSE(w.LogContains("left out")) << w.LogText();

    // Row 0 of each list is good. Achievements row 1 repeats num 0 with kind 9, row 2 has num 40,
    // and DailyTasks row 1 pairs id 1 with num 115. Those three are dropped without affecting the
    // good rows.
    const std::string quests = R"(<Quests><Achievements>
        <Quest num="0" go="1"><Stage target="10" reward="5" kind="1"/></Quest>
        <Quest num="0" go="1"><Stage target="10" reward="5" kind="9"/></Quest>
        <Quest num="40" go="1"><Stage target="10" reward="5" kind="1"/></Quest>
      </Achievements><DailyTasks>
        <Quest id="0" num="100" go="1"><Stage target="1" reward="5" kind="1"/></Quest>
        <Quest id="1" num="115" go="1"><Stage target="1" reward="5" kind="1"/></Quest>
      </DailyTasks></Quests>)";
    // Day 1 has a negative amount and day 2 an unknown key. Each leaves its record empty, while
    // day 0 keeps its 500.
    const std::string days = R"(<DailyGift>
        <Day index="0" key1="gold" amount1="500"/>
        <Day index="1" key1="gold" amount1="-5"/>
        <Day index="2" key1="diamonds" amount1="5"/>
      </DailyGift>)";
    const scene::QuestData bad = scene::QuestData::Parse(quests, days);
    EXPECT_EQ(bad.achievements.size(), 1u);
    EXPECT_TRUE(bad.board[0]);
    EXPECT_FALSE(bad.board[1]);
    EXPECT_EQ(bad.days[0].soluong1, "500");
    EXPECT_TRUE(bad.days[1].loaianh1.empty());
    EXPECT_TRUE(bad.days[2].loaianh1.empty());
    // Row numbers in these messages count from zero, unlike the day number in the claim's message.
    for (const char* line : {"list Achievements row 1", "list Achievements row 2", "list DailyTasks row 1",
                             "day row 1", "day row 2"})
        EXPECT_TRUE(w.LogContains(line)) << line << "\n" << w.LogText();
}

// Every day that holds a box draws it at one size, in the first slot as in the second.
TEST(DailyGift, ABoxIsDrawnAtOneSizeInEitherSlot) {
    GiftFixture f;
    const SetImageToDailyGIFT& calendar = *f.gift().ImageDailyGift;
    // Index 6 is day 7. Its box sits in the first slot, which gives the comparison a first-slot
    // sample.
    ASSERT_EQ(calendar.Record(6)->loaianh1, "CountEpicBox") << "the table's day 7 starts with a box";
    // Corners 0 and 2 are opposite each other, so their x difference is the width in world space,
    // with the scale of parent objects included.
    auto width = [](const Image& icon) {
        const auto corners = icon.rectTransform().GetWorldCorners();
        return corners[2].x - corners[0].x;
    };
    std::vector<float> boxes;
    for (int i = 0; i < SetImageToDailyGIFT::kDays; ++i) {
        const ThongSoMoiNgay& day = *calendar.Record(i);
        for (const auto& [key, icon] : {std::pair{day.loaianh1, calendar.image1[i]}, std::pair{day.loaianh2, calendar.image2[i]}})
            if (key == "CountNormalBox" || key == "CountEpicBox") boxes.push_back(width(*icon));
    }
    // With a single box the loop below would compare it with itself and pass without testing
    // anything.
    ASSERT_GE(boxes.size(), 2u);
    for (float w : boxes) EXPECT_NEAR(w, boxes[0], 0.5f);
}
