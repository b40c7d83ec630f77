#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "battle/TypePlay.h"
#include "common/UiDriver.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/FormFighter.h"
#include "progression/FormLockBuyFighter.h"
#include "screens/FixResolutionCanvas.h"
#include "screens/FormAllButon.h"
#include "screens/FormMiniShop.h"
#include "screens/FormSaveMe.h"
#include "screens/PressHand.h"
#include "screens/TutorialCP.h"
#include "screens/TutorialUpgrade.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScreensFixture;
using testing_support::UiDriver;

namespace {

struct TutorialFixture : ScreensFixture {
    TutorialUpgradeFighter1& t = *c->tutorialUpgradeFighter1;
    FormFighter& hangar = *c->UIcontrol->formFighter;
    UiDriver ui{w};

    TutorialFixture() {
        Store::SetInt("level_name", 10);  // past every upgrade gate
        Store::SetInt("gold", 1000000);
        // The ring's first-visit spin is over, so the fighter on show stays fighter 0.
        Store::SetInt("daxoay", 1);
    }
    static bool At(const GameObject& pointer, const Transform* target) {
        return target && (pointer.transform().position() - target->position()).magnitude() < 0.01f;
    }
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
};

}  // namespace

// The first hangar visit: power, then level limit, then back, each a real upgrade through the
// overlay's own buttons; the back press ends the step for good and leaves the hangar.
TEST(UpgradeTutorial, GoesPowerThenLevelLimitThenBack) {
    TutorialFixture f;
    f.hangar.Open();
    f.w.Step();
    ASSERT_TRUE(f.Shown(f.t.PanelTutorialUpgradeFighter1));
    EXPECT_TRUE(f.Shown(f.t.Power));
    EXPECT_FALSE(f.Shown(f.t.LimitLv));
    EXPECT_TRUE(TutorialFixture::At(*f.t.BtnPower, f.t.BTN_Power.get()));
    EXPECT_TRUE(TutorialFixture::At(*f.t.BtnLimitlv, f.t.BTN_Limit.get()));

    f.ui.Tap(*f.t.BtnPower);
    EXPECT_EQ(Store::GetInt("power0"), 11);
    EXPECT_EQ(Store::GetInt("TutorialUpgradeFighter1_Power"), 1);
    EXPECT_EQ(Store::GetInt("TutorialUpgrade"), 1);
    EXPECT_FALSE(f.Shown(f.t.Power));
    EXPECT_TRUE(f.Shown(f.t.LimitLv));
    EXPECT_FALSE(f.Shown(f.t.BackPanel));

    f.ui.Tap(*f.t.BtnLimitlv);
    EXPECT_EQ(Store::GetInt("limitlv0"), 11);
    EXPECT_EQ(Store::GetInt("TutorialUpgradeFighter1_Limit"), 1);
    EXPECT_FALSE(f.Shown(f.t.LimitLv));
    EXPECT_TRUE(f.Shown(f.t.BackPanel));
    EXPECT_TRUE(f.Shown(f.t.BackTutorial));
    EXPECT_FALSE(Store::HasKey("BackTutorial"));

    f.ui.Tap(*f.t.BackTutorial);
    f.w.StepSeconds(1.0);
    EXPECT_EQ(Store::GetInt("BackTutorial"), 1);
    EXPECT_FALSE(f.Shown(f.t.PanelTutorialUpgradeFighter1));
    EXPECT_FALSE(f.hangar.gameObject().activeSelf());
}

// A step the campaign's progress or the purse still locks is never pointed at, since the dim
// takes every tap but the pointer's: fighter 0's power step opens once level 2 is won, its
// level-limit step once level 4 is. Where no step is open the hangar's own close button takes
// the tap; a later visit takes the tutorial up where it stood, and ends it as usual.
TEST(UpgradeTutorial, PointsOnlyAtAStepTheHangarWouldTakeAndNeverHoldsThePlayer) {
    struct Case {
        int won;
        int gold;
        bool powerPointed;
    };
    for (const Case k : {Case{0, 1000000, false}, Case{1, 1000000, false}, Case{2, 0, false}, Case{2, 1000000, true}}) {
        SCOPED_TRACE(testing::Message() << "won " << k.won << ", gold " << k.gold);
        TutorialFixture f;
        Store::SetInt("level_name", k.won);
        Store::SetInt("gold", k.gold);
        f.hangar.Open();
        f.w.StepSeconds(0.5);
        EXPECT_EQ(f.Shown(f.t.PanelTutorialUpgradeFighter1), k.powerPointed);
        if (k.powerPointed) {
            EXPECT_TRUE(f.Shown(f.t.Power));
            f.ui.Tap(*f.t.BtnPower);
            EXPECT_EQ(Store::GetInt("power0"), 11);
            EXPECT_EQ(Store::GetInt("TutorialUpgrade"), 1);
            // The level limit is locked until level 4: nothing is pointed at, nothing dims.
            EXPECT_FALSE(f.Shown(f.t.LimitLv));
            EXPECT_FALSE(f.Shown(f.t.PanelTutorialUpgradeFighter1));
        } else {
            EXPECT_EQ(Store::GetInt("power0"), 10);
            EXPECT_FALSE(Store::HasKey("TutorialUpgrade"));
        }
        EXPECT_FALSE(Store::HasKey("BackTutorial"));
        Transform* close = f.hangar.transform().Find("CloseHangar");
        ASSERT_TRUE(close);
        f.ui.Tap(close->gameObject());
        f.w.StepSeconds(1.0);
        EXPECT_FALSE(f.hangar.gameObject().activeSelf()) << "the hangar's close button is covered";
    }

    // Level 4 won: the next visit points at the level limit, then back, and ends the tutorial.
    TutorialFixture f;
    Store::SetInt("level_name", 4);
    Store::SetInt("power0", 11);
    Store::SetInt("TutorialUpgrade", 1);
    Store::SetInt("TutorialUpgradeFighter1_Power", 1);
    f.hangar.Open();
    f.w.StepSeconds(0.5);
    ASSERT_TRUE(f.Shown(f.t.PanelTutorialUpgradeFighter1));
    EXPECT_FALSE(f.Shown(f.t.Power));
    EXPECT_TRUE(f.Shown(f.t.LimitLv));
    f.ui.Tap(*f.t.BtnLimitlv);
    EXPECT_EQ(Store::GetInt("limitlv0"), 11);
    EXPECT_EQ(Store::GetInt("TutorialUpgradeFighter1_Limit"), 1);
    ASSERT_TRUE(f.Shown(f.t.BackTutorial));
    f.ui.Tap(*f.t.BackTutorial);
    f.w.StepSeconds(1.0);
    EXPECT_EQ(Store::GetInt("BackTutorial"), 1);
    EXPECT_FALSE(f.hangar.gameObject().activeSelf());
}

// An upgrade the pointer's press is refused (the map's progress went back under the step's
// gate after the pointer came up) ends no step: the tutorial steps aside, and the lock popup
// stands on top, where its ok button closes it.
TEST(UpgradeTutorial, StepsAsideWhenThePointedUpgradeIsRefused) {
    TutorialFixture f;
    f.hangar.Open();
    f.w.StepSeconds(0.5);
    ASSERT_TRUE(f.Shown(f.t.Power));
    Store::SetInt("level_name", 1);
    f.ui.Tap(*f.t.BtnPower);
    f.w.StepSeconds(0.5);
    EXPECT_EQ(Store::GetInt("power0"), 10);
    EXPECT_FALSE(Store::HasKey("TutorialUpgrade"));
    EXPECT_FALSE(f.Shown(f.t.PanelTutorialUpgradeFighter1));
    FormLockBuyFighter& lock = *f.c->UIcontrol->formLockBuyFighter;
    ASSERT_TRUE(lock.gameObject().activeSelf()) << "the refusal says why";
    Transform* ok = lock.transform().Find("LockPanel/LockOk");
    ASSERT_TRUE(ok);
    f.ui.Tap(ok->gameObject());
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(lock.gameObject().activeSelf());
    Transform* close = f.hangar.transform().Find("CloseHangar");
    ASSERT_TRUE(close);
    f.ui.Tap(close->gameObject());
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(f.hangar.gameObject().activeSelf());
}

// "BackTutorial" stored, or the level limit raised some other way, and the step never shows:
// the latter ends it at once for good.
TEST(UpgradeTutorial, NeverShowsOnceBackTutorialIsStoredOrTheLimitLeftTen) {
    for (const bool backStored : {true, false}) {
        SCOPED_TRACE(backStored);
        TutorialFixture f;
        if (backStored) Store::SetInt("BackTutorial", 1);
        else Store::SetInt("limitlv0", 11);
        f.hangar.Open();
        f.w.Step();
        EXPECT_FALSE(f.Shown(f.t.PanelTutorialUpgradeFighter1));
        EXPECT_FALSE(f.Shown(f.t.Power));
        EXPECT_EQ(Store::GetInt("BackTutorial"), 1);
        // Its own press keeps it away too.
        f.t.OpenUpgrade();
        EXPECT_FALSE(f.Shown(f.t.PanelTutorialUpgradeFighter1));
    }
}

// The four single steps: each panel puts its pointer on the real button; the press does what
// the button does and stores the step's key.
TEST(SingleTutorialSteps, PointAtTheirButtonAndStoreTheirKeyWhenPressed) {
    struct Step {
        const char* key;
        Ref<GameObject> TutorialUpgradeFighter1::*panel;
        void (TutorialUpgradeFighter1::*show)();
        void (TutorialUpgradeFighter1::*press)();
    };
    const std::vector<Step> steps = {
        {"TutorialSaveMe", &TutorialUpgradeFighter1::PanelTutorial_SaveMe, &TutorialUpgradeFighter1::TutorialSaveMeShow,
         &TutorialUpgradeFighter1::ReSpawByTutorial},
        {"TutorialNextLevel", &TutorialUpgradeFighter1::PanelTutorial_NextLevel,
         &TutorialUpgradeFighter1::TutorialNextLevelShow, &TutorialUpgradeFighter1::NextLevel_},
        {"TutorialStart", &TutorialUpgradeFighter1::PanelTutorial_Start, &TutorialUpgradeFighter1::TutorialStartShow,
         &TutorialUpgradeFighter1::Start_},
        {"TutorialReplay", &TutorialUpgradeFighter1::PanelTutorial_Replay, &TutorialUpgradeFighter1::TutorialReplayShow,
         &TutorialUpgradeFighter1::Replay_},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        TutorialFixture f;
        (f.t.*s.show)();
        f.w.StepSeconds(1.2);
        EXPECT_TRUE(f.Shown(f.t.*s.panel));
        (f.t.*s.press)();
        EXPECT_EQ(Store::GetInt(s.key), 1);
        EXPECT_FALSE(f.Shown(f.t.*s.panel));
    }
    TutorialFixture f;
    f.t.TutorialSaveMeShow();
    EXPECT_TRUE(TutorialFixture::At(*f.t.SaveMeTutorial, f.t.SaveMeBtn.get()));
    f.t.TutorialNextLevelShow();
    EXPECT_TRUE(TutorialFixture::At(f.t.NextLevelTutorial->gameObject(), f.t.NextLevel.get()));
    f.t.TutorialStartShow();
    EXPECT_TRUE(TutorialFixture::At(*f.t.StartTutorial, f.t.StartBtn.get()));
}

// The first death's revive step: its pointer gives the free revive and the ship flies again.
TEST(SingleTutorialSteps, TheRevivePointerRevivesForFree) {
    TutorialFixture f;
    Store::DeleteKey("TutorialSaveMe");
    f.c->Game_state = false;
    f.c->mang = 0;
    f.c->player->SetActive(false);
    f.c->SauKhiChet();
    f.w.Step();
    ASSERT_TRUE(f.Shown(f.t.PanelTutorial_SaveMe));
    const int gold = Store::GetInt("gold");
    f.ui.Tap(*f.t.SaveMeTutorial);
    f.w.StepSeconds(0.5);
    EXPECT_EQ(Store::GetInt("TutorialSaveMe"), 1);
    EXPECT_FALSE(f.Shown(f.t.PanelTutorial_SaveMe));
    EXPECT_EQ(Store::GetInt("gold"), gold);
    EXPECT_GT(f.c->mang, 0);
}

// The replay pointer waits 1.1 s for the defeat screen, then takes the mode's replay button.
TEST(SingleTutorialSteps, TheReplayPointerMovesAfterItsWaitToTheModesButton) {
    struct Case {
        TypePlay mode;
        Ref<Transform> TutorialUpgradeFighter1::*at;
    };
    for (const Case k : {Case{TypePlay::campaign, &TutorialUpgradeFighter1::Replay},
                         Case{TypePlay::endless, &TutorialUpgradeFighter1::Replay3},
                         Case{TypePlay::boss, &TutorialUpgradeFighter1::Replay2}}) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        TutorialFixture f;
        f.c->typePlay = k.mode;
        GameObject& pointer = *f.t.ReplayTutorial;
        (f.t.*k.at)->SetPosition(Vector3(123.0f, 456.0f, 0.0f));
        f.t.TutorialReplayShow();
        f.w.StepSeconds(0.5);
        const Vector3 before = pointer.transform().position();
        f.w.StepSeconds(0.5);
        EXPECT_TRUE(f.Shown(f.t.PanelTutorial_Replay));
        EXPECT_LT((pointer.transform().position() - before).magnitude(), 0.01f);
        f.w.StepSeconds(0.2);
        EXPECT_TRUE(TutorialFixture::At(pointer, (f.t.*k.at).get()));
    }
}

// The defeat screens' pointer reads the type set just after its panel came up.
TEST(DefeatUpgradePointer, UsesTheTypeSetAfterItsPanelCameUp) {
    struct Case {
        int type;
        Ref<Transform> TutorialUpgrade::*at;
    };
    for (const Case k : {Case{0, &TutorialUpgrade::BTN_Campaign}, Case{1, &TutorialUpgrade::BTN_Boss},
                         Case{2, &TutorialUpgrade::BTN_Result}, Case{7, &TutorialUpgrade::BTN_Campaign}}) {
        SCOPED_TRACE(k.type);
        TutorialFixture f;
        TutorialUpgrade& pointer = *f.c->tutorialUpgradeScript;
        pointer.BTN_Campaign->SetPosition(Vector3(-1, 0, 0));
        pointer.BTN_Boss->SetPosition(Vector3(0, 1, 0));
        pointer.BTN_Result->SetPosition(Vector3(1, 0, 0));
        pointer.TypeOfBtn = k.type == 1 ? 0 : 1;
        pointer.gameObject().SetActive(false);
        f.c->formAllButon->Open();
        pointer.gameObject().SetActive(true);
        pointer.TypeOfBtn = k.type;
        f.w.StepSeconds(0.2);
        EXPECT_TRUE(TutorialFixture::At(*pointer.myBtnUpgrade, (pointer.*k.at).get()));
    }
}

// The combat-power panel plays 11/20 .. 19/20 and then 10/20, one step per gathered second
// pair, and none while the game clock stands.
TEST(CombatPowerPanel, CyclesAPowerUpgradeOnTheGameClock) {
    TutorialFixture f;
    Transform* panel = f.t.transform().Find("TutorialCP");
    ASSERT_TRUE(panel);
    TutorialCP* cp = panel->gameObject().GetComponent<TutorialCP>();
    ASSERT_TRUE(cp);
    panel->gameObject().SetActive(true);
    EXPECT_NE(cp->Tutorial->text().find("<color=yellow>"), std::string::npos);
    auto lit = [cp] {
        int n = 0;
        Transform& bar = cp->Power_char->transform();
        for (int i = 0; i < bar.childCount(); ++i) n += bar.GetChild(i)->GetChild(0)->gameObject().activeSelf();
        return n;
    };
    for (int k = 1; k <= 10; ++k) {
        const int step = k % 10;
        f.w.StepSeconds(2.05);
        SCOPED_TRACE(k);
        EXPECT_EQ(cp->Power_text->text(), std::to_string(step + 10) + "/20");
        EXPECT_EQ(cp->CP2->text(), "<color=yellow>" + f.paper->total_CP + "</color>" + std::to_string(1500 * step + 15000));
        EXPECT_EQ(cp->coin->text(), std::to_string(500 * step + 5000));
        EXPECT_EQ(lit(), step);
    }
    Time::SetScale(0.0f);
    f.w.StepSeconds(5.0);
    EXPECT_EQ(cp->Power_text->text(), "10/20");
    Time::SetScale(1.0f);
}

// The hand points until pressed; on a 1080 x 2400 screen its press lifts the dimming by 42,
// on 1080 x 1920 not.
TEST(HandHint, PointsUntilPressedAndLiftsTheDimmingOnTallScreens) {
    struct Case {
        float ratio;
        bool lifted;
    };
    for (const Case k : {Case{1080.0f / 2400.0f, true}, Case{1080.0f / 1920.0f, false}}) {
        SCOPED_TRACE(k.ratio);
        testing_support::TestWorld w;
        GameObject& root = w->CreateObject("Hint");
        GameObject& hand = w->CreateObject("Hand", &root.transform());
        GameObject& dark = w->CreateObject("Dark", &root.transform());
        auto& fit = root.AddComponent<FixResolutionCanvas>();
        fit._screenRatio = k.ratio;
        auto& hint = root.AddComponent<PressHand>();
        hint.TutorialStep = "HandStep";
        hint.a = &hand;
        hint.FixResoCanvas = &fit;
        hint.DarkObject = &RectTransform::Of(dark);
        w.Step(2);
        EXPECT_TRUE(hand.activeSelf());
        hint.Press();
        EXPECT_EQ(Store::GetInt("HandStep"), 1);
        EXPECT_FALSE(hand.activeSelf());
        const Vector2 offset = hint.DarkObject->offsetMin();
        EXPECT_EQ(offset.y == 42.0f && hint.DarkObject->offsetMax().y == 42.0f, k.lifted);

        // Pressed once, it stays away.
        GameObject& again = w->CreateObject("Hand2");
        auto& second = w->CreateObject("Hint2").AddComponent<PressHand>();
        second.TutorialStep = "HandStep";
        second.a = &again;
        w.Step(2);
        EXPECT_FALSE(again.activeSelf());
    }
}
