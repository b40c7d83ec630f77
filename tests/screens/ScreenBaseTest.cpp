/*
 * Checks the opening and closing shared by the screens, then the coin bar and the toast that
 * closes itself. A close may be delayed while the backdrop fades, so the tests step time to points
 * just before and after the expected moment. Opening or closing again in between shows whether the
 * pending work is dropped or goes on.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormInGame.h"
#include "screens/FormNotification.h"
#include "screens/FormTilleCoinAndGem.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// A screen of the scene with a backdrop and one object it hides while shown.
struct ScreenFixture : BattleFixture {
    FormInGame& screen = *c->formInGame;
    GameObject& hidden = w.Create("HiddenWhileShown");
    Image* backdrop = nullptr;

    explicit ScreenFixture(bool withBackdrop = true) {
        if (withBackdrop) {
            backdrop = &w.Create("Backdrop", &screen.transform()).AddComponent<Image>();
            screen.imgFrameBlack = backdrop;
        }
        // The second entry is an empty reference, so opening and closing must skip entries without
        // an object.
        screen.ListGameObjectHideOnShow = {&hidden, Ref<GameObject>()};
    }
};

}  // namespace

TEST(ScreenBase, CloseOnAHiddenScreenChangesNothing) {
    ScreenFixture f;
    // Hidden beforehand, so a Close that wrongly ran its restore would show it.
    f.hidden.SetActive(false);
    f.screen.Close();
    EXPECT_FALSE(f.hidden.activeSelf()) << "the hide-on-show list is left alone";
    EXPECT_FALSE(f.screen.gameObject().activeSelf());
}

TEST(ScreenBase, ABackdropDelaysTheCloseAndFadesToNothing) {
    ScreenFixture f;
    f.screen.Open();
    EXPECT_TRUE(f.screen.isOpened);
    EXPECT_FALSE(f.hidden.activeSelf());
    EXPECT_FLOAT_EQ(f.backdrop->color().a, 240.0f / 255.0f);

    f.screen.Close();
    EXPECT_TRUE(f.hidden.activeSelf()) << "hidden objects come back at once";
    // The fade starts from 180, not from the 240 of the open screen, and is finished by now while
    // the screen itself is still up. It goes within the next tenth of a second.
    f.w.StepSeconds(0.55);
    EXPECT_TRUE(f.screen.gameObject().activeSelf());
    EXPECT_TRUE(f.screen.isOpened);
    EXPECT_EQ(f.backdrop->color().a, 0.0f) << "18 steps of 10 from 180";
    f.w.StepSeconds(0.1);
    EXPECT_FALSE(f.screen.gameObject().activeSelf());
    EXPECT_FALSE(f.screen.isOpened);
}

TEST(ScreenBase, WithoutABackdropOrDelayTheCloseIsImmediate) {
    for (bool backdrop : {false, true}) {
        ScreenFixture f(backdrop);
        // With the delay off, having a backdrop makes no difference.
        f.screen.isDelayClose = false;
        f.screen.Open();
        f.screen.Close();
        EXPECT_FALSE(f.screen.gameObject().activeSelf()) << backdrop;
        EXPECT_FALSE(f.screen.isOpened) << backdrop;
    }
}

// Opening a screen again while its close is pending keeps it open.
TEST(ScreenBase, OpeningDuringADelayedCloseKeepsTheScreen) {
    ScreenFixture f;
    f.screen.Open();
    f.screen.Close();
    // The fade is about half done here, so reopening has to stop it and restore the alpha.
    f.w.StepSeconds(0.3);
    f.screen.Open();
    // Well past the moment at which the dropped close would have hidden the screen.
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(f.screen.gameObject().activeSelf());
    EXPECT_TRUE(f.screen.isOpened);
    EXPECT_FLOAT_EQ(f.backdrop->color().a, 240.0f / 255.0f) << "no fade runs on";
    EXPECT_FALSE(f.hidden.activeSelf());
}

TEST(ScreenBase, TheCoinBarShowsZeroWithoutBalances) {
    BattleFixture f;
    f.c->formCoinGem->UpdateGold();
    EXPECT_EQ(f.c->formCoinGem->coin->text(), "0");
    EXPECT_EQ(f.c->formCoinGem->gem->text(), "0");
    Store::SetInt("gold", 12345);
    f.c->formCoinGem->UpdateGold();
    EXPECT_EQ(f.c->formCoinGem->coin->text(), "12345") << "plain digits";
}

TEST(ScreenBase, AToastClosesTwoSecondsAfterItsFirstOpening) {
    BattleFixture f;
    FormNotification& toast = *f.c->formNotification;
    toast.SetText("hello");
    toast.Open();
    f.w.StepSeconds(1.5);
    toast.Open();
    // 2.1 s after the first opening but only 0.6 s after the second, which did not prolong the
    // toast.
    f.w.StepSeconds(0.6);
    EXPECT_FALSE(toast.gameObject().activeSelf()) << "the first opening's close is not cancelled";
    EXPECT_EQ(toast.txtNotification->text(), "hello");
}

TEST(ScreenBase, AToastClosedByCodeDropsItsPendingClose) {
    BattleFixture f;
    FormNotification& toast = *f.c->formNotification;
    toast.Open();
    f.w.StepSeconds(1.0);
    toast.Close();
    EXPECT_FALSE(toast.gameObject().activeSelf());
    f.w.StepSeconds(0.5);
    toast.Open();
    // Now at 2.5 s. The first opening's close was due at 2.0 s and did not come; the second's is
    // due at 3.5 s and has happened by the last check at 3.6 s.
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(toast.gameObject().activeSelf()) << "the first self-close went with the code's close";
    f.w.StepSeconds(1.1);
    EXPECT_FALSE(toast.gameObject().activeSelf());
}
