/*
 * Tests the lucky box screen in the built battle scene, along with the tables and the odds behind
 * it. Stock and watched videos are written to the Store, then UpdateLuckyBox, UpdateVideoBox or
 * Open brings the screen in line with them. Opening a box spends stock, credits prizes and hands
 * over to FormOpenBoxOrCard, whose claim button leads back to the screen. The form's arrays are
 * parallel: one index from 0 to 4 means the same box in Free, SL, VideoBox, PaidByGem and
 * LuckyBox.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/FormLuckyBox.h"
#include "progression/FormOpenBoxOrCard.h"
#include "progression/OpenLuckyBox.h"
#include "progression/ShowInfoBox.h"
#include "scene/BattleScene.h"
#include "scene/screens/LuckyBoxData.h"
#include "screens/FormMenuHome.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct ScreenFixture {
    TestWorld w;
    Done_GameController* c = nullptr;
    FormLuckyBox* form = nullptr;
    ScreenFixture() {
        c = &scene::BattleScene::Build(w.world());
        w.Step();
        form = c->UIcontrol->formLuckyBox.get();
    }
    // Calls the handlers directly without pointer input, so whether a button can be pressed has to
    // be tested through interactable.
    void Click(GameObject& button) { button.GetComponent<Button>()->onClick.Invoke(); }
};

}  // namespace

TEST(LuckyBoxScreen, AFirstRunOpensItsFreeNormalBoxAndTheClaimReturnsToTheScreen) {
    ScreenFixture f;
    ASSERT_NE(f.form, nullptr);
    f.form->Open();
    f.w.Step();
    EXPECT_TRUE(f.form->Free[0]->activeSelf());
    EXPECT_EQ(f.form->SL[0]->text(), "+1");
    // Kinds 1 to 4 have no stock on a first run, so they offer a video and an active gem button in
    // place of the free one.
    for (int k = 1; k < 5; ++k) {
        EXPECT_FALSE(f.form->Free[static_cast<size_t>(k)]->activeSelf()) << k;
        EXPECT_TRUE(f.form->VideoBox[static_cast<size_t>(k)]->activeSelf()) << k;
        EXPECT_TRUE(f.form->PaidByGem[static_cast<size_t>(k)]->GetComponent<Button>()->interactable) << k;
    }
    f.Click(*f.form->Free[0]);
    // Opening the box takes the stock from 1 to 0 and raises the quest counter Q109 to 1.
    EXPECT_EQ(Store::GetInt("CountNormalBox"), 0);
    EXPECT_EQ(Store::GetInt("Q109"), 1);
    FormOpenBoxOrCard& opening = *f.c->formOpenBoxOrCard;
    EXPECT_TRUE(opening.gameObject().activeSelf());
    EXPECT_EQ(opening.STT, 0);
    // Three prizes credited and shown.
    int credited = 0;
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(opening.text[static_cast<size_t>(slot)]->text(), "") << slot;
    const OpenLuckyBox& box = *f.form->LuckyBox[0];
    // Only the total over the prize rows is checked, not which prizes came up, so the test does
    // not depend on the draw.
    for (int n : box.count) credited += n;
    EXPECT_EQ(credited, 3);
    EXPECT_FALSE(f.form->Free[0]->activeSelf()) << "no box left";
    // The claim button belongs to the result group, so the test steps until that group appears,
    // for at most 300 steps.
    for (int i = 0; i < 300 && !opening.cumAnh->activeSelf(); ++i) f.w.Step();
    f.Click(opening.anhKhung[0]->transform().Find("TapToClaim")->gameObject());
    f.w.Step();
    EXPECT_FALSE(opening.gameObject().activeSelf());
    EXPECT_TRUE(f.form->gameObject().activeSelf());
    for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(LuckyBoxScreen, OwnedEpicBoxesShowTheirCountAndAnInertGemButtonWithoutPrice) {
    ScreenFixture f;
    Store::SetInt("CountEpicBox", 3);
    f.form->UpdateLuckyBox();
    EXPECT_TRUE(f.form->Free[1]->activeSelf());
    EXPECT_EQ(f.form->SL[1]->text(), "+3");
    // While boxes are in stock the gem button stays visible but cannot be pressed, and its price,
    // the button's second child, is hidden.
    GameObject& gem = *f.form->PaidByGem[1];
    EXPECT_TRUE(gem.activeSelf());
    EXPECT_FALSE(gem.GetComponent<Button>()->interactable);
    EXPECT_FALSE(gem.transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_FALSE(f.form->VideoBox[1]->activeSelf());
}

TEST(LuckyBoxScreen, VideoCountersAndPricesFollowTheVideosWatched) {
    ScreenFixture f;
    OpenLuckyBox& box = *f.form->LuckyBox[2];
    Store::SetInt("VideoTypeBox2", 2);
    f.form->UpdateVideoBox();
    // Each watched video lowers the remaining count by one and the gem price by PriceEachVideo.
    // With a price of 50 and 5 per video, two videos would give 50 - 2 x 5 = 40.
    EXPECT_EQ(box.CountDownVideo->text(), std::to_string(box.PriceBoxByVideo - 2));
    EXPECT_EQ(box.PriceGem->text(), std::to_string(box.GemCanDung - 2 * box.PriceEachVideo));
}

TEST(LuckyBoxTables, EveryPackagedKindHasItsRowsAndABadRowIsClosedWithItsKindAndRow) {
    TestWorld w;
    const scene::LuckyBoxData packaged = scene::LuckyBoxData::Load();
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(packaged.boxes[static_cast<size_t>(k)].present) << k;
        for (int row = 0; row < 21; ++row)
            if (!scene::LuckyBoxData::PieceKey(row).empty()) {
                EXPECT_EQ(packaged.boxes[static_cast<size_t>(k)].keys[static_cast<size_t>(row)],
                          scene::LuckyBoxData::PieceKey(row));
            }
    }
    EXPECT_FALSE(w.LogContains("Lucky-box table"));
    // Entry 0 (kind 1) has a good row and one whose amount is "x". Entry 1 (kind 2) uses the
    // weight key "P" that entry 0 already took.
    const scene::LuckyBoxData damaged = scene::LuckyBoxData::Parse(
        "<LuckyBoxes><Box kind=\"1\" boiso=\"2\" weights=\"P\" counter=\"T\" gem=\"5\" discount=\"1\" videos=\"2\">"
        "<Row key=\"gold\" amount=\"10\" weight=\"3\"/><Row key=\"gem\" amount=\"x\" weight=\"3\"/>"
        "</Box><Box kind=\"2\" boiso=\"1\" weights=\"P\" counter=\"U\" gem=\"5\" discount=\"1\" videos=\"2\"/>"
        "</LuckyBoxes>");
    EXPECT_TRUE(w.LogContains("box 1 row 1 has an amount"));
    EXPECT_EQ(damaged.boxes[1].baseWeights[0], 3.0f);
    // A bad row keeps its place with weight 0, so it cannot be drawn and the indexes of the other
    // rows do not move. Row 0 keeps its weight of 3.
    EXPECT_EQ(damaged.boxes[1].baseWeights[1], 0.0f);
    // The number here is the entry's position in the table, counted from zero, not its kind: entry
    // 1 is kind 2, and that whole box is rejected.
    EXPECT_TRUE(w.LogContains("box entry 1 has a weight or counter key"));
    EXPECT_FALSE(damaged.boxes[2].present);
}

TEST(LuckyBoxContents, ChancesComeFromTheBaseWeightsAndEmptyRowsAreHidden) {
    ScreenFixture f;
    ShowInfoBox* info = f.form->gameObject().transform().Find("Contents")->gameObject().GetComponent<ShowInfoBox>();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->eachPresents.size(), 21u);
    OpenLuckyBox& box = *f.form->LuckyBox[3];
    Transform& rows = info->AllGroup->transform();
    auto shown = [&](int i) { return rows.GetChild(i)->gameObject().activeSelf(); };
    struct Case {
        const char* what;
        std::vector<float> weights;
        std::vector<const char*> labels;  // per row; nullptr: hidden
    };
    // Each label is the row's weight over the sum of the weights: 30 / (30 + 10) = 75%. With a sum
    // of zero no row is shown. In the last case the weights add up to 100, so 12.5 and 13.5 are
    // exact halves and round to the even neighbours 12 and 14.
    for (const Case& k : {Case{"30, 10, 0", {30, 10, 0}, {"75%", "25%", nullptr}},
                          Case{"a closed row leaves and the rest fill 100", {30, 0, 10}, {"75%", nullptr, "25%"}},
                          Case{"all closed", {0, 0, 0}, {nullptr, nullptr, nullptr}},
                          Case{"halves to even", {12.5f, 13.5f, 74}, {"12%", "14%", "74%"}}}) {
        std::vector<float> weights = k.weights;
        // Padded with zeros to the 21 rows of the panel, so the rows not named in a case add
        // nothing to the sum and stay hidden.
        weights.resize(21, 0.0f);
        box.newSX = weights;
        // The panel is not closed between cases, so a row hidden by one case must come back when
        // the next gives it weight.
        info->Show(3);
        EXPECT_TRUE(info->panel->activeSelf()) << k.what;
        EXPECT_TRUE(info->Title[3]->activeSelf()) << k.what;
        EXPECT_FALSE(info->Title[0]->activeSelf()) << k.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown(i), k.labels[static_cast<size_t>(i)] != nullptr) << k.what << " row " << i;
            if (k.labels[static_cast<size_t>(i)]) {
                EXPECT_EQ(info->eachPresents[static_cast<size_t>(i)].percent->text(), k.labels[static_cast<size_t>(i)])
                    << k.what;
                // Row i takes its picture from entry i of the opening form, so both lists have to
                // keep the same order.
                EXPECT_EQ(info->eachPresents[static_cast<size_t>(i)].image->sprite, f.c->formOpenBoxOrCard->anh[static_cast<size_t>(i)]);
            }
        }
        EXPECT_FALSE(shown(20)) << k.what;
    }
    info->Close();
    EXPECT_FALSE(info->panel->activeSelf());
}

TEST(LuckyBoxScreen, TheHomeButtonOpensItAndItsCloseButtonClosesIt) {
    ScreenFixture f;
    Transform* button = f.c->formMenuHome->gameObject().transform().Find("LuckyBoxButton");
    ASSERT_NE(button, nullptr);
    f.Click(button->gameObject());
    f.w.Step();
    EXPECT_TRUE(f.form->gameObject().activeSelf());
    f.Click(f.form->gameObject().transform().Find("CloseLuckyBox")->gameObject());
    // The form is checked a second after the click, which gives the closing time to finish.
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(f.form->gameObject().activeSelf());
}
