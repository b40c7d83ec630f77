/*
 * Tests a box that draws its prizes from a stored deck, where row weights act as card counts that
 * fall with each draw and are refilled when a cycle ends. The deck tests build and draw directly
 * or start from stored counts. The opening tests go through gems, videos or owned boxes and check
 * payment, prizes and counters. An opening gives three prizes, and as a gold prize is 100 and a
 * gem prize is 1, gold / 100 plus the gems won counts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "platform/store/Store.h"
#include "progression/OpenLuckyBox.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// One box kind on its own, with a small table: rows 0 and 1 give gold and gems, row 13 is the
// capped piece row of fighter 4 ("type4", cap 6).
struct BoxFixture {
    TestWorld w;
    OpenLuckyBox* box = nullptr;
    explicit BoxFixture(std::vector<float> weights = {10, 5}, int boiso = 2) {
        box = &w.Create("Box").AddComponent<OpenLuckyBox>();
        box->typeBox = 1;
        // Boiso multiplies the weights into cards: weights 10 and 5 with a factor of 2 give 20 and
        // 10 cards, a cycle of 30 draws.
        box->Boiso = boiso;
        box->nameOfProbability = "TestProb";
        box->nameOfTime = "TestTime";
        // The gem price starts at 50 and falls by PriceEachVideo for each video watched, while
        // PriceBoxByVideo is the number of videos that opens the box without gems.
        box->GemCanDung = 50;
        box->PriceEachVideo = 5;
        box->PriceBoxByVideo = 3;
        // Rows a test does not list get weight 0 and so cannot be drawn. The name and amount
        // tables below have the same 21 entries.
        weights.resize(21, 0.0f);
        box->newSX = weights;
        box->tenPhanThuong.assign(21, "Present0");
        box->tenPhanThuong[0] = "gold";
        box->tenPhanThuong[1] = "gem";
        box->tenPhanThuong[13] = "skin4";
        box->soLuongPhanThuong.assign(21, 1);
        box->soLuongPhanThuong[0] = 100;
    }
    // Reads the stored card count, not newSX: the two differ by the Boiso factor and by the draws
    // made so far.
    int Weight(int row) const { return Store::GetInt(box->WeightKey(row)); }
};

}  // namespace

TEST(LuckyBoxDeck, AFreshDeckHoldsBoisoTimesItsWeightsAndEachCycleGivesThemExactly) {
    BoxFixture f;
    f.box->Build();
    EXPECT_EQ(f.Weight(0), 20);
    EXPECT_EQ(f.Weight(1), 10);
    EXPECT_EQ(f.Weight(2), 0);
    EXPECT_EQ(f.box->tong, 30);
    // The second round shows that the refill restores the full deck. Cards are not put back within
    // a cycle, so 30 draws give exactly 20 and 10 in whatever order they come.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<int> drawn(21, 0);
        for (int d = 0; d < 30; ++d) {
            const int row = f.box->CickRD();
            ASSERT_GE(row, 0);
            ++drawn[static_cast<size_t>(row)];
        }
        EXPECT_EQ(drawn[0], 20) << cycle;
        EXPECT_EQ(drawn[1], 10) << cycle;
        // TestTime counts the draws of the running cycle, so after the thirtieth it is back at 0
        // instead of 30.
        EXPECT_EQ(Store::GetInt("TestTime"), 0) << "refilled after the cycle";
        EXPECT_EQ(f.Weight(0), 20);
        EXPECT_EQ(f.Weight(1), 10);
    }
}

TEST(LuckyBoxDeck, APieceRowPastItsCapInTheSecondDrawIsNotDrawnInTheThird) {
    BoxFixture f({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 1});
    // Starting at the cap makes the first piece drawn the one that must close row 13.
    Store::SetInt("skin4", 6);  // one more piece passes the cap of 6
    f.box->Build();
    Store::SetInt("gem", 100);
    // Rig the deck so the second draw surely hits row 13: row 15 holds the only other weight.
    Store::SetInt(f.box->WeightKey(15), 1);
    // Six cards remain, five of them in row 13. If the first draw takes the single card of row 15,
    // the second can only hit row 13.
    Store::SetInt(f.box->WeightKey(13), 5);
    // Built again after the stored counts were changed, so that the draws start from the rigged
    // deck.
    f.box->Build();
    std::vector<int> rows;
    for (int d = 0; d < 3; ++d) rows.push_back(f.box->CickRD());
    int pieces = 0;
    bool closed = false;
    // Walks the draws in order: the first 13 closes the row, and a later 13 is a failure.
    for (int row : rows) {
        if (closed) {
            EXPECT_NE(row, 13) << "a closed row is never drawn again";
        }
        if (row == 13) {
            ++pieces;
            closed = true;
        }
    }
    EXPECT_LE(pieces, 1);
    if (closed) {
        // Both values must be zero. Refills are worked out from newSX, so clearing only the stored
        // count would bring the row back in the next cycle.
        EXPECT_EQ(f.Weight(13), 0);
        EXPECT_EQ(f.box->newSX[13], 0.0f);
    }
}

TEST(LuckyBoxDeck, AUsedUpOrShortenedCycleStillRefillsSoNoBoxIsForNothing) {
    struct Case {
        const char* what;
        int storedCounter;
        std::vector<int> storedWeights;  // rows 0 and 1
    };
    // A full cycle is 30 draws. The first case has no cards left after 10, the second has a
    // counter of 45 that can never equal 30, and the third has ended with one card still in the
    // deck.
    for (const Case& k : {Case{"weights used up mid-cycle", 10, {0, 0}},
                          Case{"counter past a lowered cycle", 45, {3, 0}},
                          Case{"counter at the cycle", 30, {0, 1}}}) {
        BoxFixture f;
        // Counter and counts are written without a Build, as an earlier session would have left
        // them, so the opening itself has to cope with them.
        Store::SetInt("TestTime", k.storedCounter);
        Store::SetInt("TestProb0", k.storedWeights[0]);
        Store::SetInt("TestProb1", k.storedWeights[1]);
        Store::SetInt("CountEpicBox", 1);
        f.box->KiemTraSLBox();
        EXPECT_EQ(Store::GetInt("CountEpicBox"), 0) << k.what;
        EXPECT_EQ(Store::GetInt("gold") / 100 + Store::GetInt("gem"), 3) << k.what << ": three prizes";
        // A counter below 30 shows that a new cycle was started; without one, 45 would only grow.
        EXPECT_LT(Store::GetInt("TestTime"), 30) << k.what;
        EXPECT_FALSE(f.w.LogContains("closed; the draw")) << k.what;
    }
}

TEST(LuckyBoxDeck, CheckFindsTheRowOfAValueAndNeverAnEmptyRow) {
    // Row i covers the values from sums[i] up to, but not including, sums[i + 1]. Row 1 runs from
    // 20 to 20 and is empty, so 20 belongs to row 2. The end value 30 and negative values belong
    // to no row and give -1.
    const std::vector<float> sums = {0, 20, 20, 30};
    struct Case {
        float r;
        int row;
    };
    for (const Case& k : {Case{0, 0}, Case{19.99f, 0}, Case{20, 2}, Case{29.9f, 2}, Case{30, -1}, Case{-1, -1}})
        EXPECT_EQ(OpenLuckyBox::Check(k.r, sums), k.row) << k.r;
}

TEST(LuckyBoxOpening, GemsPayTheDiscountedPriceResetTheVideosAndCountAsOneOpening) {
    BoxFixture f;
    // 45 gems are too few for the full price of 50 but enough for 50 - 2 * 5 = 40, so the opening
    // succeeds only at the discounted price.
    Store::SetInt("gem", 45);
    Store::SetInt("VideoTypeBox1", 2);
    EXPECT_EQ(f.box->GemPrice(), 40);
    f.box->OpenLuckyCountNormalBox();
    // 45 - 40 leaves 5, so whatever lies above 5 was won from the box.
    const int gemsWon = Store::GetInt("gem") - 5;
    EXPECT_GE(gemsWon, 0);
    EXPECT_EQ(Store::GetInt("VideoTypeBox1"), 0);
    EXPECT_EQ(Store::GetInt("Q109"), 1);
    // The usage counter takes the full price of 50, not the 40 that was paid.
    EXPECT_EQ(Store::GetInt("gemUseForBox"), 50);
    EXPECT_EQ(Store::GetInt("gold") / 100 + gemsWon, 3);

    // Too few gems: nothing changes.
    Store::SetInt("gem", 10);
    const int gold = Store::GetInt("gold");
    // The first opening reset the videos, so the price is back at 50 and 10 gems fall short.
    f.box->OpenLuckyCountNormalBox();
    EXPECT_EQ(Store::GetInt("gem"), 10);
    EXPECT_EQ(Store::GetInt("gold"), gold);
    EXPECT_EQ(Store::GetInt("Q109"), 1);
}

TEST(LuckyBoxOpening, ThePriceNeverFallsBelowZero) {
    BoxFixture f;
    // Twenty videos would take 100 off a price of 50. Without the floor at 0 the opening would add
    // 50 gems instead of charging.
    Store::SetInt("VideoTypeBox1", 20);
    EXPECT_EQ(f.box->GemPrice(), 0);
    Store::SetInt("gem", 0);
    f.box->OpenLuckyCountNormalBox();
    EXPECT_EQ(Store::GetInt("Q109"), 1);
    EXPECT_GE(Store::GetInt("gem"), 0);
}

TEST(LuckyBoxOpening, VideosOpenTheBoxAtThePriceOrPastALoweredOne) {
    BoxFixture f;
    f.box->ByVideo();
    f.box->ByVideo();
    EXPECT_EQ(Store::GetInt("VideoTypeBox1"), 2);
    EXPECT_EQ(Store::GetInt("Q109"), 0);
    // The third video reaches PriceBoxByVideo, which opens the box and starts the video count
    // again.
    f.box->ByVideo();
    EXPECT_EQ(Store::GetInt("VideoTypeBox1"), 0);
    EXPECT_EQ(Store::GetInt("Q109"), 1);
    // An opening by video counts the gem price of 50 as used, although no gems were spent.
    EXPECT_EQ(Store::GetInt("gemUseForBox"), 50);

    Store::SetInt("VideoTypeBox1", 7);  // stored before the price was lowered to 3
    // The count goes from 7 to 8, so a test for exactly 3 would never open the box again; reaching
    // or passing the price has to be enough.
    f.box->ByVideo();
    EXPECT_EQ(Store::GetInt("VideoTypeBox1"), 0);
    EXPECT_EQ(Store::GetInt("Q109"), 2);
}

TEST(LuckyBoxOpening, AnOwnedBoxOpensOnlyWhenOneIsOwned) {
    BoxFixture f;
    f.box->KiemTraSLBox();
    EXPECT_EQ(Store::GetInt("Q109"), 0);
    EXPECT_EQ(Store::GetInt("gold"), 0);
    Store::SetInt("CountEpicBox", 2);
    f.box->KiemTraSLBox();
    // Of the two owned boxes one call uses up just one.
    EXPECT_EQ(Store::GetInt("CountEpicBox"), 1);
    EXPECT_EQ(Store::GetInt("Q109"), 1);
    EXPECT_EQ(Store::GetInt("gemUseForBox"), 50);
}

TEST(LuckyBoxDeck, AnOwnedSkinClosesItsPieceRow) {
    BoxFixture f({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5});
    Store::SetInt("type4", 1);
    f.box->Build();
    EXPECT_EQ(f.box->newSX[13], 0.0f);
    EXPECT_EQ(f.Weight(13), 0);
    // Only row 0 counts: 10 * 2 = 20. The 5 * 2 cards of row 13 are left out because "type4" marks
    // the skin as owned.
    EXPECT_EQ(f.box->tong, 20);
}

TEST(LuckyBoxOpening, AGemOpeningIsOneStoreChange) {
    BoxFixture f;
    testing_support::StoreRestart restart(f.w);
    // Builds the deck ahead of the recorded opening, so the read before the commit already finds
    // the full 30 cards.
    f.box->Build();
    Store::SetInt("gem", 80);
    Store::SetInt("VideoTypeBox1", 2);
    const testing_support::StoreRestart::Reads reads = restart.Run([&] { f.box->OpenLuckyCountNormalBox(); });
    const auto& before = reads.beforeCommit;
    EXPECT_EQ(before.Int("gem"), 80);
    EXPECT_EQ(before.Int("gold"), 0);
    EXPECT_EQ(before.Int("VideoTypeBox1"), 2);
    EXPECT_EQ(before.Int("TestTime"), 0);
    // All 20 + 10 cards are still there: no draw may reach the save ahead of the payment and the
    // prizes.
    EXPECT_EQ(before.Int("TestProb0") + before.Int("TestProb1"), 30);
    // Has instead of Int, because an absent key and a stored 0 could read alike.
    EXPECT_FALSE(before.Has("Q109"));

    const auto& after = reads.afterCommit;
    const int goldDraws = after.Int("gold") / 100;
    const int gemDraws = 3 - goldDraws;
    // With two gold prizes and one gem prize the save holds 200 gold, 80 - 40 + 1 = 41 gems, and
    // 18 and 9 cards.
    EXPECT_EQ(after.Int("gem"), 80 - 40 + gemDraws) << "the price of 40 paid, one gem a gem prize";
    EXPECT_EQ(after.Int("VideoTypeBox1"), 0);
    EXPECT_EQ(after.Int("TestTime"), 3);
    EXPECT_EQ(after.Int("TestProb0"), 20 - goldDraws);
    EXPECT_EQ(after.Int("TestProb1"), 10 - gemDraws);
    EXPECT_EQ(after.Int("Q109"), 1);
}
