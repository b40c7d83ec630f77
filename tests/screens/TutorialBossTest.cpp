/*
 * Checks how the campaign screen covers its boss and endless buttons until enough levels are won,
 * and how each unlock is played and remembered. A test first writes the player's progress to the
 * store through the fixture's Open, which then opens the screen and finds the tutorial component.
 * From there it taps buttons by path, lets game time pass, and reads which panels show, which
 * animation the lock plays and which keys are stored. The stored key, not the level count, is what
 * finally removes a cover.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "common/UiDriver.h"
#include "platform/core/Transform.h"
#include "screens/ChosenLvByRayCast.h"
#include "screens/FormBoss.h"
#include "platform/ui/Button.h"
#include "screens/FormCampaign.h"
#include "screens/FormEndless.h"
#include "screens/TutorialBoss.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScreensFixture;
using testing_support::UiDriver;

namespace {

// Asks for activity in the whole hierarchy, so a panel that is itself on under a hidden parent
// counts as not shown. Null counts as not shown too.
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }

// Open must come before any use of t, which is null until the screen has been opened.
struct Campaign : ScreensFixture {
    UiDriver ui{w};
    TutorialBoss* t = nullptr;

    // Opens the campaign screen with `levels` won and the given keys.
    void Open(int levels, bool bossKey = false, bool endlessKey = false, int bestWave = 0) {
        // The progress is stored before the form opens, since the covers are settled from it on
        // opening. The two keys are written only when asked for, so tests can check for their
        // absence.
        Store::SetInt("level_name", levels);
        if (bossKey) Store::SetInt("TutorialBossLv4", 1);
        if (endlessKey) Store::SetInt("TutorialEndless", 1);
        Store::SetInt("highscore200", bestWave);
        c->formCampaign->Open();
        w.StepSeconds(0.3);
        t = c->formCampaign->gameObject().GetComponentInChildren<TutorialBoss>();
        // A fatal assertion leaves only the function it stands in, and needs that function to
        // return void.
        ASSERT_NE(t, nullptr);
    }
    // The name may be a path below the canvas, such as the one to the ok button inside a cover.
    // The result of Find is used unchecked, so the path must exist.
    GameObject& Button(const char* name) const {
        return c->formCampaign->transform().Find("CampaignCanvas")->Find(name)->gameObject();
    }
    void Tap(GameObject& o) {
        ui.Tap(o);
        w.StepSeconds(0.2);
    }
    // Sends no tap: the map counts as free while neither of the two objects its level chooser
    // refers to is showing.
    bool MapTakesTaps() const {
        auto* taps = c->formCampaign->gameObject().GetComponent<ChosenLvByRayCast>();
        return !Shown(taps->TutorialBoss.get()) && !Shown(taps->TutorialEndless.get());
    }
};

}  // namespace

TEST(TutorialBoss, BeforeLevelFourBothModesAreCoveredAndTheirTapsSayWhy) {
    Campaign f;
    f.Open(3);
    EXPECT_TRUE(Shown(f.t->TutorialBossPanel.get()));
    EXPECT_TRUE(Shown(f.t->TutorialEndlessPanel.get()));
    EXPECT_FALSE(Shown(f.t->InfoPanelBoss.get()));
    EXPECT_FALSE(Shown(f.t->InfoPanelEndless.get()));
    EXPECT_EQ(f.t->LockBossOnbtn->AnimationName(), f.t->Idle);
    EXPECT_TRUE(f.MapTakesTaps()) << "a cover alone leaves the map's levels free";

    f.Tap(f.Button("BossButton"));
    EXPECT_TRUE(Shown(f.t->LockMode.get()));
    EXPECT_EQ(f.t->LockModetxt->text(), f.paper->LockModeBoss);
    EXPECT_FALSE(f.paper->LockModeBoss.empty());
    EXPECT_FALSE(Shown(f.c->UIcontrol->formBoss.get())) << "the cover took the tap";
    // Hidden again, so that the next check proves the second tap brought the message up.
    f.t->LockMode->SetActive(false);

    f.Tap(f.Button("EndlessButton"));
    EXPECT_TRUE(Shown(f.t->LockMode.get()));
    EXPECT_EQ(f.t->LockModetxt->text(), f.paper->LockModeEndless);
    EXPECT_FALSE(Shown(f.c->formEndless.get()));
    EXPECT_FALSE(Store::HasKey("TutorialBossLv4"));
    EXPECT_FALSE(Store::HasKey("TutorialEndless"));
}

// A player past a mode's level without its key (an older save, a skipped screen) still gets
// the unlock rather than a cover for good.
TEST(TutorialBoss, AnyProgressFromAModesLevelWithoutItsKeyIsTheUnlockMoment) {
    struct Case {
        int levels;
        bool bossInfo, endlessInfo;
    };
    // Four wins open the boss mode and six the endless one, so 4 and 5 show one info panel, 6 and
    // above both.
    for (const Case k : {Case{4, true, false}, Case{5, true, false}, Case{6, true, true}, Case{7, true, true},
                         Case{30, true, true}}) {
        Campaign f;
        f.Open(k.levels);
        // The cover is still up at this moment; it goes only when the lock has opened.
        EXPECT_TRUE(Shown(f.t->TutorialBossPanel.get())) << k.levels;
        EXPECT_EQ(Shown(f.t->InfoPanelBoss.get()), k.bossInfo) << k.levels;
        EXPECT_EQ(Shown(f.t->DarkOnBtnBoss.get()), k.bossInfo) << k.levels;
        EXPECT_EQ(Shown(f.t->InfoPanelEndless.get()), k.endlessInfo) << k.levels;
        EXPECT_EQ(f.t->LockBossOnbtn->AnimationName(), f.t->Ready) << k.levels;
        EXPECT_FALSE(f.MapTakesTaps()) << k.levels << ": the panel holds the map";
        EXPECT_TRUE(f.t->BtnTutorialBoss->onClick.listenerCount() == 0) << k.levels << ": the cover no longer says locked";
    }
}

TEST(TutorialBoss, OkOpensTheLockAndItsEndEventUncoversTheMode) {
    Campaign f;
    // The endless key is stored so that the boss cover is the only one in play.
    f.Open(4, false, true);
    EXPECT_FALSE(Shown(f.t->TutorialEndlessPanel.get()));
    f.Tap(f.Button("TutorialBoss/TutorialBossPanel/InfoPanelBoss/OkBoss"));
    EXPECT_FALSE(Shown(f.t->InfoPanelBoss.get()));
    ASSERT_TRUE(Shown(f.t->LockBoss.get()));
    EXPECT_EQ(f.t->LockBoss->AnimationName(), f.t->Ready);
    EXPECT_TRUE(f.MapTakesTaps());
    // The tap has already used 0.2 s, so this looks 0.8 s after it: the lock is opening but the
    // key is not stored. The next wait reaches 1.8 s, when the animation's end has stored the key
    // and removed the cover.
    f.w.StepSeconds(0.6);
    EXPECT_EQ(f.t->LockBoss->AnimationName(), f.t->Open) << "NextAnim switched it";
    EXPECT_FALSE(Store::HasKey("TutorialBossLv4"));
    f.w.StepSeconds(1.0);
    EXPECT_EQ(Store::GetInt("TutorialBossLv4"), 1);
    EXPECT_FALSE(Shown(f.t->TutorialBossPanel.get()));
    EXPECT_FALSE(Shown(f.t->LockBoss.get()));
    EXPECT_TRUE(Shown(f.t->EffectBoss.get()));
    EXPECT_EQ(f.t->LockBoss->startingAnimation, f.t->End);

    f.Tap(f.Button("BossButton"));
    EXPECT_TRUE(Shown(f.c->UIcontrol->formBoss.get())) << "the real button is reached now";
}

TEST(TutorialBoss, TheEndlessUnlockStoresItsKey) {
    Campaign f;
    f.Open(6, true);
    EXPECT_FALSE(Shown(f.t->TutorialBossPanel.get()));
    ASSERT_TRUE(Shown(f.t->InfoPanelEndless.get()));
    // Calls the button's handler directly; the wait after it covers the whole lock animation.
    f.t->OkEndless();
    f.w.StepSeconds(2.0);
    EXPECT_EQ(Store::GetInt("TutorialEndless"), 1);
    EXPECT_FALSE(Shown(f.t->TutorialEndlessPanel.get()));
    EXPECT_TRUE(Shown(f.t->EffectEndless.get()));
}

TEST(TutorialBoss, ABestEndlessWaveOrStoredKeysLeaveNoCover) {
    {
        Campaign f;
        // Three wins are too few for either mode, yet a best wave of 7 frees the endless one. The
        // boss cover is unaffected.
        f.Open(3, false, false, 7);
        EXPECT_FALSE(Shown(f.t->TutorialEndlessPanel.get()));
        EXPECT_EQ(Store::GetInt("TutorialEndless"), 1) << "stored for a player who has played it";
        EXPECT_TRUE(Shown(f.t->TutorialBossPanel.get()));
    }
    {
        Campaign f;
        // With three wins both modes would be covered; the stored keys alone keep them open.
        f.Open(3, true, true);
        EXPECT_FALSE(Shown(f.t->TutorialBossPanel.get()));
        EXPECT_FALSE(Shown(f.t->TutorialEndlessPanel.get()));
        f.Tap(f.Button("EndlessButton"));
        EXPECT_TRUE(Shown(f.c->formEndless.get()));
    }
}

TEST(TutorialBoss, ReopeningTheLockedScreenKeepsOneLockedMessagePerTap) {
    Campaign f;
    f.Open(2);
    for (int i = 0; i < 3; ++i) {
        // The qualified name calls the base class's Close itself, not a version in FormCampaign.
        // The form's own Open follows, so the stored progress is not written again.
        f.c->formCampaign->FormBase::Close();
        f.c->formCampaign->Open();
        f.w.StepSeconds(0.3);
    }
    // After four openings in all, the cover's button must still hold a single listener, or one tap
    // would be answered several times.
    EXPECT_EQ(f.t->BtnTutorialBoss->onClick.listenerCount(), 1);
}
