/*
 * Drives the opening screen inside a freshly built battle scene and reads back the animations,
 * pictures and texts it shows. HieuUng fills one prize frame from a prize number, a frame index,
 * an amount and the box or card kind; Open then starts the sequence, and the tests step the world
 * until some object turns on. The timing checks rest on that stepping, so they measure simulated
 * frames and not real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FormOpenBoxOrCard.h"
#include "scene/BattleScene.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct OpeningFixture {
    TestWorld w;
    Done_GameController* c = nullptr;
    FormOpenBoxOrCard* form = nullptr;
    OpeningFixture() {
        c = &scene::BattleScene::Build(w.world());
        w.Step();
        form = c->formOpenBoxOrCard.get();
    }
    std::string BoxAnimation() const { return form->skeletonGraphic->AnimationName(); }
    // Steps until `done`, at most `seconds`; the time it took.
    template <class Pred>
    double StepUntil(Pred done, double seconds) {
        // The condition is tested before the first step, so one that already holds returns 0 with
        // the world unmoved. Running out of time only returns as well, which is why callers check
        // the state again afterwards.
        double t = 0;
        while (!done() && t < seconds) {
            w.Step();
            t += 1.0 / 60.0;
        }
        return t;
    }
};

}  // namespace

TEST(OpeningScreen, EachBoxKindPlaysItsOwnOpeningAndRest) {
    struct Case {
        int kind;
        int open, rest;
    };
    // The last two numbers are indexes into the form's idle list: kinds 0 and 1 open with 2 and
    // rest on 3, while kinds 2 to 4 open with 6 and rest on 7.
    for (const Case& k : {Case{0, 2, 3}, Case{1, 2, 3}, Case{2, 6, 7}, Case{3, 6, 7}, Case{4, 6, 7}}) {
        OpeningFixture f;
        f.form->HieuUng(5, 0, 3, CardOrBox::box);
        f.form->STT = k.kind;
        f.form->Open();
        f.StepUntil([&] { return f.BoxAnimation() == f.form->idle[k.open]; }, 1.0);
        EXPECT_EQ(f.BoxAnimation(), f.form->idle[k.open]) << k.kind;
        f.StepUntil([&] { return f.form->cumAnh->activeSelf(); }, 3.0);
        EXPECT_EQ(f.BoxAnimation(), f.form->idle[k.rest]) << k.kind;
        EXPECT_TRUE(f.form->anhKhung[2]->gameObject().activeSelf()) << k.kind;
        EXPECT_FALSE(f.form->chande->activeSelf()) << k.kind;
        // The first prize frame takes the tap that closes the screen.
        f.form->anhKhung[0]->transform().Find("TapToClaim")->gameObject().GetComponent<Button>()->onClick.Invoke();
        f.w.Step();
        EXPECT_FALSE(f.form->gameObject().activeSelf()) << k.kind;
    }
}

TEST(OpeningScreen, PrizePicturesTakeTheirScaleAndACardItsColours) {
    OpeningFixture f;
    struct Case {
        int prize;
        float scale;
    };
    for (const Case& k : {Case{13, 0.5f}, Case{7, 1.0f}, Case{9, 0.4f}, Case{0, 1.0f}, Case{20, 0.5f}, Case{27, 2.2f}}) {
        f.form->HieuUng(k.prize, 0, 1, CardOrBox::box);
        EXPECT_FLOAT_EQ(f.form->image[0]->transform().localScale().x, k.scale) << k.prize;
        EXPECT_EQ(f.form->image[0]->sprite, f.form->anh[k.prize]) << k.prize;
    }
    EXPECT_FLOAT_EQ(f.form->flower->transform().localScale().x, 1.0f);
    // Card pictures start at prize 21, so 21 + 4 is card 4. It goes into frame 1 with an amount of
    // 2, hence the text "+ 2".
    f.form->HieuUng(21 + 4, 1, 2, CardOrBox::card);
    EXPECT_EQ(f.form->image[1]->sprite, "TransformerCard4");
    EXPECT_FLOAT_EQ(f.form->image[1]->transform().localScale().x, 2.2f);
    EXPECT_FLOAT_EQ(f.form->flower->transform().localScale().x, 2.5f);
    EXPECT_EQ(f.form->text[1]->text(), "+ 2");
    EXPECT_EQ(f.form->text[1]->color(), f.form->colorText);
}

TEST(OpeningScreen, TheCardRoadShowsTheClaimAndTheCardLineAfterItsEvent) {
    OpeningFixture f;
    f.form->HieuUng(21, 1, 1, CardOrBox::card);
    f.form->Open();
    // The slides take 0.6 s; the card's "idle" event comes 0.8 s into its animation.
    f.StepUntil([&] { return f.form->AnimRandom->activeSelf(); }, 3.0);
    ASSERT_TRUE(f.form->AnimRandom->activeSelf());
    EXPECT_FALSE(f.form->candy->gameObject().activeSelf());
    // Counting starts when the card appears, so the slides before it are left out. A claim that
    // stays hidden would give about 3.0 here and fail the check below.
    const double waited = f.StepUntil([&] { return f.form->claim->activeSelf(); }, 3.0);
    EXPECT_NEAR(waited, 1.999, 0.05);
    EXPECT_TRUE(f.form->txtShowCard->gameObject().activeSelf());
    EXPECT_TRUE(f.form->anhKhung[1]->gameObject().activeSelf());
    EXPECT_FALSE(f.form->anhKhung[0]->gameObject().activeSelf());
    EXPECT_NE(f.form->txtShowCard->text().find("<color=yellow>"), std::string::npos);
}
