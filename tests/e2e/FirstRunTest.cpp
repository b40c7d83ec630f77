#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "scene/SceneBuilder.h"
#include "screens/ControlerLogo.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"
#include "screens/WaitForLoad.h"
#include "screens/wait_Second.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

void EnemiesBelow(const Transform& t, std::vector<Done_DestroyByContact*>& out) {
    for (int i = t.childCount() - 1; i >= 0; --i) {
        const Transform& child = *t.GetChild(i);
        if (!child.gameObject().activeInHierarchy()) continue;
        if (auto* e = child.gameObject().GetComponent<Done_DestroyByContact>()) out.push_back(e);
        EnemiesBelow(child, out);
    }
}

bool SamePlace(const Transform& a, const Transform& b) {
    const Vector3 d = a.position() - b.position();
    return d.magnitude() < 0.01f;
}

}  // namespace

// A brand-new save, from the executable's first screen: the loader reads 0%, holds at 90%
// while the logo plays every one of its sounds, and brings up the game with no key; home
// opens under the launch overlay and the first run goes straight into level 1 with lives that
// cannot run out. Its first wave waits for the first touch; won, the next-level step points at
// the next-level button, and its press leads to level 2's shop, where the start step points
// at the start button and the dimming keeps every other tap off the shop.
TEST(FirstRun, FromTheLoadingScreenThroughLevelOneToLevelTwosShop) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    tw->LoadScene(scene::kLoadingScene);
    auto* loader = tw->FindFirstActive<WaitForLoad>();
    auto* wait = tw->FindFirstActive<wait_Second>();
    ASSERT_TRUE(loader && loader->mytext && wait && wait->Logo);
    ControlerLogo* logo = wait->Logo->GetComponent<ControlerLogo>();
    ASSERT_TRUE(logo);
    ASSERT_EQ(logo->event1.size(), 15u);
    ASSERT_EQ(logo->sound.size(), 15u);
    tw.Step();
    EXPECT_EQ(loader->mytext->text(), "0%");

    // The logo plays out on the loading screen, each of its moments with its own sound.
    std::array<bool, 15> heard{};
    bool held = false;
    for (int frame = 0; tw->sceneName() == scene::kLoadingScene && frame < 600; ++frame) {
        if (loader->mytext && loader->mytext->text() == "90%") held = true;
        for (size_t i = 0; i < logo->sound.size(); ++i)
            if (logo->sound[i] && logo->sound[i]->isPlaying()) heard[i] = true;
        tw.Step();
    }
    EXPECT_TRUE(held) << "the loader shows 90% while it waits for the logo";
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_TRUE(heard[i]) << logo->event1[i];
    ASSERT_EQ(tw->sceneName(), scene::kMainScene);

    tw.StepSeconds(0.5);
    Done_GameController& c = *Done_GameController::Current;
    // The first run leaves home for level 1 at once, as the play button would.
    EXPECT_FALSE(c.formMenuHome->gameObject().activeInHierarchy()) << "home over the first fight";
    EXPECT_TRUE(c.Game_state);
    EXPECT_EQ(c.mandangchon, 0);
    EXPECT_EQ(c.mang, 10000);

    // The first wave waits for the first touch.
    ASSERT_TRUE(c.Lv);
    Transform& title = *c.Lv->transform().GetChild(0)->GetChild(0);
    tw.StepSeconds(8.0);
    EXPECT_FALSE(title.gameObject().activeSelf());
    const Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.25f);
    tw.TouchDown(centre);
    tw.Step();
    tw.TouchUp();
    tw.Step(2);
    EXPECT_TRUE(title.gameObject().activeSelf());

    // Every wave cleared as it comes; enemy fire hits, but the lives do not run out.
    double t = 0.0;
    while (c.state_Idle_Win_Lost != 1 && t < 900.0) {
        std::vector<Done_DestroyByContact*> hit;
        for (const auto& group : c.groupenemy)
            if (group) EnemiesBelow(group->transform(), hit);
        for (Done_DestroyByContact* e : hit) e->Vacham(1.0e9f);
        tw.StepSeconds(0.25);
        t += 0.25;
    }
    ASSERT_EQ(c.state_Idle_Win_Lost, 1) << "wave " << c.soHieuWave;
    EXPECT_GT(c.mang, 0);

    // The next-level step, over the next-level button; its pointer is pressed once the
    // victory has paid.
    TutorialUpgradeFighter1& tutorial = *c.tutorialUpgradeFighter1;
    tw.StepSeconds(5.5);
    EXPECT_FALSE(tutorial.PanelTutorial_NextLevel->activeSelf());
    tw.StepSeconds(1.0);
    ASSERT_TRUE(tutorial.PanelTutorial_NextLevel->activeInHierarchy());
    ASSERT_TRUE(tutorial.NextLevelTutorial && tutorial.NextLevel);
    EXPECT_TRUE(SamePlace(tutorial.NextLevelTutorial->transform(), *tutorial.NextLevel));
    tw.StepSeconds(3.0);
    ASSERT_TRUE(tutorial.NextLevelTutorial->enabled());
    EXPECT_FALSE(Store::HasKey("TutorialNextLevel"));
    tutorial.NextLevelTutorial->onClick.Invoke();
    tw.Step(2);
    EXPECT_EQ(Store::GetInt("TutorialNextLevel"), 1);
    EXPECT_FALSE(tutorial.PanelTutorial_NextLevel->activeSelf());

    // The map flies the plane to level 2, then level 2's shop opens with its start step.
    FormMiniShop& shop = *c.UIcontrol->formMiniShop;
    for (int i = 0; i < 40 && !shop.gameObject().activeInHierarchy(); ++i) tw.StepSeconds(0.25);
    ASSERT_TRUE(shop.gameObject().activeInHierarchy());
    EXPECT_EQ(c.mandangchon, 1);
    ASSERT_TRUE(tutorial.PanelTutorial_Start->activeInHierarchy());
    EXPECT_TRUE(SamePlace(tutorial.StartTutorial->transform(), *tutorial.StartBtn));
    UiDriver ui(tw);
    ui.Tap(Vector2(Screen::width() * 0.15f, Screen::height() * 0.5f));  // beside the pointer
    EXPECT_TRUE(tutorial.PanelTutorial_Start->activeSelf());
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_FALSE(c.Game_state);
    ui.Tap(*tutorial.StartTutorial);
    tw.Step(2);
    EXPECT_EQ(Store::GetInt("TutorialStart"), 1);
    EXPECT_FALSE(tutorial.PanelTutorial_Start->activeSelf());
    EXPECT_TRUE(c.Game_state) << "level 2 runs";

    for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
