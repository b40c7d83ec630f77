/*
 * Tests the endless mode screens: the milestone rows, the claiming of a box, the result lines, and
 * a component that places one of two objects by game mode. The best wave is stored under
 * "highscore200" and a claim under "EarnLuckyBoxEndLess" plus the row index; UpdateHighWave turns
 * both into the look of the five rows. Pressing a row's button pays into the store and records the
 * claim, so row and store must agree afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/FormEndless.h"
#include "screens/FormResult.h"
#include "screens/SetPosition.h"

using namespace platform;
using testing_support::ScreensFixture;

namespace {

enum class Row { idle, claimable, claimed };

// The claim button is looked at first, so a row with both the button and V on reads as claimable.
// An idle row must also have Green off and its arrow's red at 0.5; those checks report a failure
// but idle is still returned.
Row StateOf(const EachRewardsHighestWaveEndLess& r) {
    if (r.BTN->activeSelf()) return Row::claimable;
    if (r.V->activeSelf()) return Row::claimed;
    EXPECT_FALSE(r.Green->activeSelf());
    EXPECT_EQ(r.arrow->color().r, 0.5f);
    return Row::idle;
}

}  // namespace

TEST(EndlessScreen, MilestoneRowsFollowTheBestWaveAndTheClaims) {
    using R = Row;
    struct Case {
        int best;
        bool row0Claimed;
        Row rows[5];
    };
    // Row i stands for wave 10 * (i + 1): a best of 25 reaches rows 0 and 1, and 50 reaches all
    // five. At 60 the rows go idle, even row 0 whose claim is stored.
    for (const Case& k : {Case{0, false, {R::idle, R::idle, R::idle, R::idle, R::idle}},
                          Case{9, false, {R::idle, R::idle, R::idle, R::idle, R::idle}},
                          Case{25, true, {R::claimed, R::claimable, R::idle, R::idle, R::idle}},
                          Case{50, false, {R::claimable, R::claimable, R::claimable, R::claimable, R::claimable}},
                          Case{59, true, {R::claimed, R::claimable, R::claimable, R::claimable, R::claimable}},
                          Case{60, true, {R::idle, R::idle, R::idle, R::idle, R::idle}}}) {
        ScreensFixture f;
        Store::SetInt("highscore200", k.best);
        if (k.row0Claimed) Store::SetInt("EarnLuckyBoxEndLess0", 1);
        FormEndless& endless = *f.c->formEndless;
        endless.UpdateHighWave();
        EXPECT_EQ(endless.HighWave->text(), std::to_string(k.best));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(StateOf(endless.newListGroup[i]), k.rows[i]) << k.best << ", row " << i;
    }
    // The milestone is the wave rounded down to a ten, 39 to 30, but 60 and 200 give 0, which
    // matches the idle rows at 60 above.
    for (auto [wave, milestone] : {std::pair{0, 0}, std::pair{10, 10}, std::pair{39, 30}, std::pair{50, 50},
                                   std::pair{59, 50}, std::pair{60, 0}, std::pair{200, 0}})
        EXPECT_EQ(FormEndless::HightestWaveEndless(wave), milestone) << wave;
}

TEST(EndlessScreen, ClaimingAMilestonePaysOneBoxOnce) {
    ScreensFixture f;
    // 34 rounds down to 30, which brings row 2 within reach.
    Store::SetInt("highscore200", 34);
    Store::SetInt("CountSuperRareBox", 2);
    FormEndless& endless = *f.c->formEndless;
    endless.Open();
    endless.UpdateHighWave();
    ASSERT_TRUE(endless.newListGroup[2].BTN->activeSelf());
    endless.newListGroup[2].BTN->GetComponent<Button>()->Press();
    EXPECT_EQ(Store::GetInt("CountSuperRareBox"), 3);
    EXPECT_EQ(Store::GetInt("EarnLuckyBoxEndLess2"), 1);
    EXPECT_EQ(StateOf(endless.newListGroup[2]), Row::claimed);
    // The button goes off in the press itself, with no frame stepped, so a second press is not
    // offered.
    EXPECT_FALSE(endless.newListGroup[2].BTN->activeSelf());
}

TEST(EndlessScreen, TheResultCountsItsQuestAndFillsItsLines) {
    ScreensFixture f;
    Store::SetInt("highscore200", 1234);
    FormResult& result = *f.c->formResult;
    result.Open();
    // Opened twice on purpose: an Open adds one to Q104, so the count must be 2.
    result.Open();
    EXPECT_EQ(Store::GetInt("Q104"), 2);
    result.UpdateText(321, 1500, 98765);
    EXPECT_EQ(result.ResultTime->text(), "321");
    EXPECT_EQ(result.ResultWave->text(), "1,500");
    // The best wave comes from the store and not from the arguments, so it stays 1,234 although
    // 1500 was passed as the wave. Waves are grouped with commas, the coin line is not.
    EXPECT_EQ(result.ResultHighWave->text(), "1,234");
    EXPECT_EQ(result.ResultCoin->text(), "98765");
    result.ResetText();
    EXPECT_EQ(result.ResultCoin->text(), "");
}

TEST(EndlessScreen, SetPositionPlacesTheSecondObjectOnlyInEndlessMode) {
    for (TypePlay mode : {TypePlay::campaign, TypePlay::endless}) {
        ScreensFixture f;
        f.c->typePlay = mode;
        GameObject& holder = f.w.Create("holder");
        // Kept off until the fields are filled, so that the component is first enabled with its
        // targets in place.
        holder.SetActive(false);
        GameObject& marker = f.w.Create("marker");
        marker.transform().SetPosition(Vector3(3.0f, 4.0f, 0.0f));
        GameObject& first = f.w.Create("first");
        GameObject& second = f.w.Create("second");
        auto& place = holder.AddComponent<SetPosition>();
        place.vitri = &marker;
        place.ObjectNguon = &first;
        place.objectnguon2 = &second;
        holder.SetActive(true);
        f.w.StepSeconds(0.9);
        // At 0.9 s the object has not moved yet; by 1.1 s the move is done.
        EXPECT_NE(first.transform().position(), marker.transform().position());
        f.w.StepSeconds(0.2);
        const bool endless = mode == TypePlay::endless;
        // Just one object goes to the marker: first in campaign, second in endless.
        EXPECT_EQ(first.transform().position() == marker.transform().position(), !endless);
        EXPECT_EQ(second.transform().position() == marker.transform().position(), endless);
        holder.SetActive(false);
        // Switching the holder off sends both objects far away, including the one that was not
        // placed.
        EXPECT_EQ(first.transform().position(), Vector3(1000.0f, 1000.0f, 1000.0f));
        EXPECT_EQ(second.transform().position(), Vector3(1000.0f, 1000.0f, 1000.0f));
    }
}
