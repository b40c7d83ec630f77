#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LevelXmlFixture.h"
#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "leveldata/ImportXMLParent.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Every entry of the assembled endless level, with its slot.
struct Drawn {
    int slot;
    int difficulty;
    char kind;  // 'b'asic, 'm'eteorite, 'B'oss
    const void* record;
};

std::vector<Drawn> DrawnEntries(const InfoLevel& level) {
    std::vector<Drawn> out;
    for (const auto& e : level.basic) out.push_back({e->ID, e->Difficulty, 'b', e.get()});
    for (const auto& e : level.meteorite) out.push_back({e->ID, e->Difficulty, 'm', e.get()});
    for (const auto& e : level.Boss) out.push_back({e->ID, e->Difficulty, 'B', e.get()});
    return out;
}

std::set<int> SlotsOf(const std::vector<Drawn>& drawn, int difficulty) {
    std::set<int> slots;
    for (const Drawn& d : drawn) {
        if (d.difficulty == difficulty) slots.insert(d.slot);
    }
    return slots;
}

class EndlessAssembly : public ::testing::Test {
protected:
    // Difficulty 1: exactly five entries, three kinds. 2: seven. 3: three. 0 and 11: one each.
    void SetUp() override {
        dir.Write("InfomationLevel.xml",
                  LevelsDocument({
                      LevelXml({BasicXml(0, 1), BasicXml(0, 1), BasicXml(0, 1)},
                               {MeteoriteXml(0, 1)}, {BossXml(0, 1, 3)}),
                      LevelXml({BasicXml(0, 2), BasicXml(0, 2), BasicXml(0, 2), BasicXml(0, 2),
                                BasicXml(0, 2), BasicXml(0, 2), BasicXml(0, 2)}),
                      LevelXml({BasicXml(0, 3), BasicXml(0, 0), BasicXml(0, 11)},
                               {MeteoriteXml(0, 3)}, {BossXml(0, 3, 4)}),
                  }));
        controller = &tw.Create("Controller").AddComponent<Done_GameController>();
        reader = &AddInactive<ImportXMLParent>(tw.world(), "Levels");
        reader->controller = controller;
        Activate(*reader);
        tw.StepSeconds(0.2);
        ASSERT_TRUE(reader->readFinished()) << tw.LogText();
    }

    TestWorld tw;
    TempDataDir dir;
    Done_GameController* controller = nullptr;
    ImportXMLParent* reader = nullptr;
};

}  // namespace

TEST_F(EndlessAssembly, AnEntryOfDifficultyDThatDrewPTakesSlotFiveTimesDMinusOnePlusP) {
    reader->XepRanDom();
    EXPECT_EQ(controller->typePlay, TypePlay::endless);
    std::vector<Drawn> drawn = DrawnEntries(reader->ENDLESSGHEP);

    // Five entries: all five, on the five slots of difficulty 1, the kinds mixed in one draw.
    EXPECT_EQ(SlotsOf(drawn, 1), (std::set<int>{0, 1, 2, 3, 4}));
    // Seven: five of them on slots 5..9; the two left out keep the numbers they drew.
    EXPECT_EQ(SlotsOf(drawn, 2), (std::set<int>{5, 6, 7, 8, 9}));
    std::set<int> leftOut;
    for (const auto& e : reader->ENDLESS[2].basic) {
        if (std::none_of(drawn.begin(), drawn.end(),
                         [&](const Drawn& d) { return d.record == e.get(); })) {
            leftOut.insert(e->ID);
        }
    }
    EXPECT_EQ(leftOut, (std::set<int>{5, 6}));
    // Three: the first three of its five slots; the other two stay empty.
    EXPECT_EQ(SlotsOf(drawn, 3), (std::set<int>{10, 11, 12}));
    // Difficulty 0 lands before the first wave; 11 is never pooled and keeps the reader's ID.
    EXPECT_EQ(SlotsOf(drawn, 0), (std::set<int>{-5}));
    EXPECT_TRUE(SlotsOf(drawn, 11).empty());
    EXPECT_EQ(reader->infomationlevel[2]->basic[2]->ID, 2);
    EXPECT_EQ(reader->capdo[1], 5);
    EXPECT_EQ(reader->capdo[2], 7);

    // The endless level holds the table's own records.
    EXPECT_EQ(reader->ENDLESS[1].Boss[0].get(), reader->infomationlevel[0]->Boss[0].get());
}

TEST_F(EndlessAssembly, EachCallDrawsAnewAndAnyKindCanComeFirst) {
    std::set<std::vector<int>> orders;
    std::set<char> firstKinds;
    for (int i = 0; i < 40; ++i) {
        reader->XepRanDom();
        std::vector<int> order;
        for (const Drawn& d : DrawnEntries(reader->ENDLESSGHEP)) {
            if (d.difficulty != 1) continue;
            order.push_back(d.slot);
            if (d.slot == 0) firstKinds.insert(d.kind);
        }
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 10u);
    EXPECT_EQ(firstKinds, (std::set<char>{'b', 'm', 'B'}));
}

TEST_F(EndlessAssembly, RandomOrdersHoldEveryNumberOnce) {
    reader->RandomDS(10, 6);
    std::vector<int> sorted = reader->sau;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{10, 11, 12, 13, 14, 15}));
    reader->RandomDS(0, 0);
    EXPECT_TRUE(reader->sau.empty());
}

TEST(EndlessAssemblyAfterAStoppedRead, NumbersEveryPooledEntryWithoutRunningPastTheDraw) {
    TestWorld tw;
    TempDataDir dir;
    // The second entry stops the read after its difficulty; the third keeps difficulty 0 uncounted.
    dir.Write(
        "InfomationLevel.xml",
        LevelsDocument({LevelXml(
            {BasicXml(0, 1), BasicXml(0, 1, {{"Thongsocoban.Health", "x"}}), BasicXml(0, 1)})}));
    auto& reader = tw.Create("Levels").AddComponent<ImportXMLParent>();
    tw.StepSeconds(0.2);
    ASSERT_FALSE(reader.readFinished());
    reader.XepRanDom();
    EXPECT_EQ(reader.capdo[0], 1);
    EXPECT_EQ(SlotsOf(DrawnEntries(reader.ENDLESSGHEP), 1), (std::set<int>{0, 1}));
    EXPECT_TRUE(
        tw.LogContains("Endless difficulty 0: the read counted 0 entries but the pool holds 1"));
}
