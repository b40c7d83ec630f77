/*
 * Tests the reward popup as the battle scene builds it. HieuUngNhanTien takes a list of keys and a
 * list of amounts matched by index, fills one slot per pair and shows the OK button; OK then
 * starts the flight of six icons, after which the slots are hidden. The flight keeps running when
 * the time scale is zero, while hiding the slots waits for the game clock. PopupFixture reads
 * rows, amounts and icons by child position, so these tests depend on the child order in the
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FormEarnGift.h"
#include "progression/HieuUngNhanQua.h"
#include "scene/BattleScene.h"
#include "screens/FormTilleCoinAndGem.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct PopupFixture {
    TestWorld w;
    Done_GameController* c = nullptr;
    FormEarnGift* popup = nullptr;
    HieuUngNhanQua* fly = nullptr;
    PopupFixture() {
        // The paper has to exist before Build, which receives its address. The step after Build
        // lets the start code run, and Unlock is overwritten after that so the label for a zero
        // amount is known.
        PopupPaper& paper = w.Create("PopupPaper").AddComponent<PopupPaper>();
        c = &scene::BattleScene::Build(w.world(), &paper);
        w.Step();
        paper.Unlock = "Unlocked";  // after the text table read at start
        popup = c->formEarnGift.get();
        fly = popup->hieuung.get();
    }
    bool RowShown(int i) const { return popup->CumAnhHieuUng2->transform().GetChild(i)->gameObject().activeSelf(); }
    int SlotsShown() const {
        int n = 0;
        for (auto& s : popup->anhTrucHieuUng) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    // The amount text is the first child of the slot's third child. Reordering the children of a
    // slot breaks this lookup.
    std::string Amount(int slot) const {
        return popup->anhTrucHieuUng[slot]->transform().GetChild(2)->GetChild(0)->gameObject().GetComponent<Text>()->text();
    }
    std::vector<std::string> Icons() const {
        std::vector<std::string> out;
        for (int i = 0; i < fly->transform().childCount(); ++i) out.push_back(fly->IconPicture(i));
        return out;
    }
    // The flight counts as visible while at least one icon is active, so it is over only once the
    // last one is hidden.
    bool FlightShown() const {
        for (int i = 0; i < fly->transform().childCount(); ++i)
            if (fly->transform().GetChild(i)->gameObject().activeSelf()) return true;
        return false;
    }
};

}  // namespace

TEST(RewardPopup, RowsSlotsAndAmountsFollowTheKeys) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> amounts;
        bool row0, row1;
    };
    // Each row holds two slots: one or two keys light row 0 alone, and a third brings in row 1. An
    // empty list still opens the popup with its OK button. An amount of 0 is written as the Unlock
    // text, as for "gem" in the third case.
    for (const Case& k : {Case{{}, {}, false, false}, Case{{"gold"}, {150}, true, false},
                          Case{{"gold", "gem"}, {1, 0}, true, false},
                          Case{{"gold", "gem", "Present3"}, {1, 2, 3}, true, true}}) {
        PopupFixture f;
        f.popup->HieuUngNhanTien(k.keys, k.amounts);
        const std::string what = std::to_string(k.keys.size()) + " keys";
        EXPECT_TRUE(f.popup->gameObject().activeSelf()) << what;
        EXPECT_TRUE(f.popup->ButTonOk->gameObject().activeSelf()) << what;
        EXPECT_EQ(f.RowShown(0), k.row0) << what;
        EXPECT_EQ(f.RowShown(1), k.row1) << what;
        EXPECT_EQ(f.SlotsShown(), static_cast<int>(k.keys.size())) << what;
        for (size_t i = 0; i < k.keys.size(); ++i)
            EXPECT_EQ(f.Amount(static_cast<int>(i)), k.amounts[i] == 0 ? "Unlocked" : std::to_string(k.amounts[i]))
                << what;
    }
}

TEST(RewardPopup, PicturesSpreadOverTheSixFlyingIcons) {
    const std::vector<std::string> p = {"a", "b", "c", "d", "e", "f"};
    // Entry n - 1 is the expected spread for n pictures. Order is kept and earlier pictures get
    // the spare icons: four pictures over six icons give the first two pictures two icons each and
    // the others one.
    const std::vector<std::vector<std::string>> want = {
        {"a", "a", "a", "a", "a", "a"}, {"a", "a", "a", "b", "b", "b"}, {"a", "a", "b", "b", "c", "c"},
        {"a", "a", "b", "b", "c", "d"}, {"a", "a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e", "f"}};
    PopupFixture f;
    for (size_t n = 1; n <= 6; ++n) {
        f.fly->Set(std::vector<std::string>(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_EQ(f.Icons(), want[n - 1]) << n;
    }
    // An empty list leaves the icons as the last pass of the loop set them, hence want[5].
    f.fly->Set(std::vector<std::string>{});
    EXPECT_EQ(f.Icons(), want[5]) << "no pictures change nothing";
}

TEST(RewardPopup, KeysShowTheirOwnIcons) {
    PopupFixture f;
    EXPECT_EQ(f.popup->SetAnh("gold"), f.c->gol);
    // The digit at the end of a key selects the picture, so Present3 gives entry 3 of the
    // controller's list. A key that matches nothing, or a card number without a picture such as 7,
    // gives an empty name.
    EXPECT_EQ(f.popup->SetAnh("Present3"), f.c->Present[3]);
    EXPECT_EQ(f.popup->SetAnh("vipPoint"), f.c->vipPoint);
    EXPECT_EQ(f.popup->SetAnh("CountCardTranform4"), "TransformerCard4");
    EXPECT_EQ(f.popup->SetAnh("Gold"), "") << "keys are case-sensitive";
    EXPECT_EQ(f.popup->SetAnh("CountCardTranform7"), "");
}

TEST(RewardPopup, MoreThanSixOrUnequalArraysShowWhatFitsAndSaySo) {
    {
        PopupFixture f;
        f.popup->HieuUngNhanTien({"gold", "gem", "Present0", "Present1", "Present2", "Present3", "Present4"},
                                 {1, 2, 3, 4, 5, 6, 7});
        EXPECT_EQ(f.SlotsShown(), 6);
        EXPECT_TRUE(f.w.LogContains("the first 6 are shown")) << f.w.LogText();
    }
    PopupFixture g;
    // Two keys with one amount are cut to the shorter length. "gem" is dropped, and shownKeys
    // records just what was displayed.
    g.popup->HieuUngNhanTien({"gold", "gem"}, {5});
    EXPECT_EQ(g.SlotsShown(), 1);
    EXPECT_EQ(g.popup->shownKeys, std::vector<std::string>{"gold"});
    EXPECT_TRUE(g.w.LogContains("2 reward keys but 1 amounts")) << g.w.LogText();
}

TEST(RewardPopup, IconsFlyToTheCoinCounterTheGemCounterOrTheEndPoint) {
    PopupFixture f;
    f.popup->HieuUngNhanTien({"gold", "gem", "Present3"}, {10, 2, 1});
    f.popup->ButTonOk->onClick.Invoke();
    EXPECT_FALSE(f.popup->ButTonOk->gameObject().activeSelf());
    EXPECT_TRUE(f.popup->MagicChargeOrbs->activeSelf());
    // Icons 0 and 1 show gold, 2 and 3 gems, 4 and 5 the present; each lands before the last.
    f.w.StepSeconds(0.1 * 4 + 0.7 + 0.2 + 0.05);
    // Targets are read from the live objects after the wait, so the test follows the layout and
    // holds no coordinates. One icon of each pair is compared with its target.
    const Vector3 coin = f.c->formCoinGem->coin->transform().position();
    const Vector3 gem = f.c->formCoinGem->gem->transform().position();
    const Vector3 end = f.fly->diemcuoi->position();
    EXPECT_NEAR((f.fly->transform().GetChild(1)->position() - coin).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((f.fly->transform().GetChild(3)->position() - gem).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((f.fly->transform().GetChild(4)->position() - end).magnitude(), 0.0f, 1e-3f);
}

TEST(RewardPopup, WithTheClockStoppedTheFlightPlaysToItsEndWhileTheSlotsWait) {
    PopupFixture f;
    f.popup->HieuUngNhanTien({"gold", "gem"}, {100, 3});
    // Setup messages are dropped here, so the error check at the end covers the click, the flight
    // and the hiding of the slots.
    f.w.ClearLog();
    // With the scale at zero, 0.3 + 1.2 = 1.5 seconds still carry the flight from start to end. If
    // it ran on game time it would hang on screen for as long as the game is paused.
    Time::SetScale(0.0f);
    f.popup->ClickOK();
    f.w.StepSeconds(0.3);
    EXPECT_TRUE(f.FlightShown());
    f.w.StepSeconds(1.2);
    EXPECT_FALSE(f.FlightShown()) << "the flight ended itself";
    EXPECT_FALSE(f.fly->cumHieuUng->activeSelf());
    EXPECT_EQ(f.SlotsShown(), 2) << "the slots wait for the game clock";
    // Once the game clock runs again, 0.3 seconds are enough for the waiting slots to be hidden.
    Time::SetScale(1.0f);
    f.w.StepSeconds(0.3);
    EXPECT_EQ(f.SlotsShown(), 0);
    EXPECT_FALSE(f.popup->CumAnhHieuUng->activeSelf());
    // The slot icons are back in place for the next popup.
    const Vector3 icon = f.popup->anhTrucHieuUng[0]->transform().GetChild(1)->localPosition();
    EXPECT_FLOAT_EQ(icon.y, 18.0f);
    for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
