/*
 * Runs the menu's small components one at a time in a bare test world, without the game's scene. A
 * component that needs its fields set before it starts is added to an inactive object, which is
 * then activated; that activation is what starts it. The tests then step time and read positions,
 * alphas, animation names or active flags. Many of them also hide and show the object again, since
 * leftover tweens or repeated calls would show up there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/TestWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/AddOpenOrCloseToButton.h"
#include "screens/Controler_Chicken_home.h"
#include "screens/Line_Reward.h"
#include "screens/MainMenu.h"
#include "screens/MoveBtn.h"
#include "screens/Open_or_close.h"
#include "screens/RandomSkeleton.h"
#include "screens/Scale_Animation.h"
#include "screens/Stopanimation.h"
#include "screens/TransfomerMainMenu.h"
#include "screens/TurnOnBtnOnEnable.h"
#include "screens/controlTweenButton.h"
#include "screens/duongnoi.h"
#include "screens/gate.h"
#include "screens/rostation_quacau.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The dots are created before the component is added, because it counts them at once: the first
// test reads `a` as 12 without a step between.
duongnoi& DotPath(TestWorld& w, int dots) {
    GameObject& path = w.Create("Dots");
    for (int i = 0; i < dots; ++i) w.Create("Dot" + std::to_string(i), &path.transform()).AddComponent<Image>();
    return path.AddComponent<duongnoi>();
}

// Steps until dot `i` is lit, at most `seconds`.
bool StepUntilLit(TestWorld& w, duongnoi& path, int i, double seconds = 5.0) {
    // Counts on 60 steps a second, so the default 5 s is 300 steps. Both conditions are needed:
    // dots behind the light can keep full alpha, so alpha alone would accept a dot lit earlier.
    for (int f = 0; f < seconds * 60; ++f) {
        if (path.AlphaOf(i) > 254.0f && path.count == i) return true;
        w.Step();
    }
    return false;
}

}  // namespace

TEST(MenuWidgetsTest, TheDotLightDrawsItsTailOnlyPastTheEleventhDot) {
    TestWorld w;
    duongnoi& path = DotPath(w, 12);
    ASSERT_EQ(path.a, 12);
    path.lunglinh();
    ASSERT_TRUE(StepUntilLit(w, path, 10));
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(path.AlphaOf(i), 255.0f) << "no tail on dot 10, dot " << i;
    ASSERT_TRUE(StepUntilLit(w, path, 11));
    // Each dot further back is 20 darker: dot 10 has 245, dot 9 has 225, and dot 0, at k = 11, has
    // 45, which is the dark value itself.
    for (int k = 1; k <= 11; ++k)
        EXPECT_NEAR(path.AlphaOf(11 - k), 245.0f - 20.0f * (k - 1), 0.01f) << "dot " << 11 - k;
    // Past the last dot every dot darkens and the light starts again at dot 0.
    ASSERT_TRUE(StepUntilLit(w, path, 0));
    for (int i = 1; i < 12; ++i) EXPECT_NEAR(path.AlphaOf(i), 45.0f, 0.01f) << "dot " << i;
}

TEST(MenuWidgetsTest, TheDotLightRunsOnceAStepAndStopsDark) {
    TestWorld w;
    duongnoi& path = DotPath(w, 12);
    path.lunglinh();
    // The second start must replace the first and not add another repeating call.
    path.lunglinh();
    w.StepSeconds(1.0);
    // One run lights 3 to 5 dots in a second, so two runs together would reach at least 6.
    EXPECT_GE(path.count, 3);
    EXPECT_LE(path.count, 5) << "started twice, it would run twice as fast";

    path.toimau();
    EXPECT_EQ(path.count, 0);
    // A further second with the count still at 0 shows that the repeating call was really stopped,
    // not just reset.
    w.StepSeconds(1.0);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(path.AlphaOf(i), 45.0f, 0.01f) << "dot " << i;
    EXPECT_EQ(path.count, 0);

    // Hidden, the repeating call goes on but lights nothing.
    path.lunglinh();
    path.gameObject().SetActive(false);
    w.StepSeconds(1.0);
    EXPECT_EQ(path.count, 0);
    // Restoring the normal alpha of 160 works on a hidden path too.
    path.Binhthuong();
    EXPECT_NEAR(path.AlphaOf(5), 160.0f, 0.01f);
}

TEST(MenuWidgetsTest, TheWiggleRocksSettlesAndBouncesUnlessItIsAVideoButton) {
    for (bool video : {false, true}) {
        TestWorld w;
        GameObject& o = w.Create("Wiggle");
        o.SetActive(false);
        auto& wiggle = o.AddComponent<controlTweenButton>();
        wiggle.isVideo = video;
        o.SetActive(true);
        // Angles are read in the range 0 to 360, so a tilt of -15 degrees appears as 345.
        EXPECT_NEAR(o.transform().eulerAngles().z, 345.0f, 0.1f);
        bool settled = false;
        bool bounced = false;
        for (int f = 0; f < 10 * 60; ++f) {
            w.Step();
            // The settle and the bounce are active only for part of the cycle, so each step is
            // sampled and a single sighting is remembered.
            settled = settled || wiggle.n.IsActive();
            bounced = bounced || wiggle.j.IsActive();
        }
        EXPECT_EQ(settled, !video);
        EXPECT_EQ(bounced, !video);
        // A video button stays in the rocking tween `m` and never goes on to `n` or `j`.
        if (video) {
            EXPECT_TRUE(wiggle.m.IsActive());
        }
        o.SetActive(false);
        // Hiding must end all three tweens, or an old one would still move the object when it is
        // shown again.
        EXPECT_FALSE(wiggle.m.IsActive() || wiggle.n.IsActive() || wiggle.j.IsActive());
    }
}

TEST(MenuWidgetsTest, TheStaggeredButtonsShowOneAFrameAndHideTogether) {
    TestWorld w;
    GameObject& menu = w.Create("Menu");
    menu.SetActive(false);
    GameObject* b[3];
    for (int i = 0; i < 3; ++i) b[i] = &w.Create("Button" + std::to_string(i), &menu.transform());
    auto& reveal = menu.AddComponent<TransfomerMainMenu>();
    reveal.btn = {b[0], b[1], b[2]};
    menu.SetActive(true);
    EXPECT_FALSE(b[0]->activeSelf());
    w.Step();
    EXPECT_TRUE(b[0]->activeSelf());
    EXPECT_FALSE(b[1]->activeSelf());
    w.Step();
    // Two frames have passed, enough for two buttons only, so the third is still hidden.
    EXPECT_FALSE(b[2]->activeSelf());
    w.Step();
    EXPECT_TRUE(b[2]->activeSelf()) << "the third three frames after";
    menu.SetActive(false);
    // activeSelf is the button's own flag, so this proves that each was switched off and not
    // merely hidden by its parent.
    for (GameObject* o : b) EXPECT_FALSE(o->activeSelf());
}

TEST(MenuWidgetsTest, TheDragPanelStopsAtItsBoundsAndRestsUnderTheShop) {
    TestWorld w;
    GameObject& camObject = w.Create("Main Camera");
    camObject.SetTag("MainCamera");
    // The size is half the view's height: 5 gives a view of 10 units, on which the pixel sums
    // below rest.
    camObject.AddComponent<Camera>().orthographicSize = 5.0f;
    GameObject& shop = w.Create("MiniShop");
    shop.SetActive(false);
    GameObject& panel = w.Create("Panel");
    auto& drag = panel.AddComponent<MoveBtn>();
    drag.minishop = &shop;
    w.Step();
    // 1920 pixels span 10 units: 192 pixels a unit. Down 3 units.
    w.TouchDown({540, 960});
    w.Step();
    w.TouchMove({540, 960 - 3 * 192});
    w.Step();
    EXPECT_NEAR(panel.transform().position().y, -3.0f, 0.01f);
    // Up past the top stop.
    w.TouchMove({540, 1900});
    w.Step();
    EXPECT_FLOAT_EQ(panel.transform().position().y, 0.0f);
    w.TouchUp();
    w.Step();
    // Placed by code with no touch down, the panel is still brought back to the lower bound of
    // -100 on the next step.
    panel.transform().SetPosition(Vector3(0, -150, 0));
    w.Step();
    EXPECT_FLOAT_EQ(panel.transform().position().y, -100.0f);

    shop.SetActive(true);
    panel.transform().SetPosition(Vector3(0, -2, 0));
    w.TouchDown({540, 960});
    w.Step();
    // 760 pixels would pull the panel almost 4 units down, to about -6, if the open shop did not
    // block the drag.
    w.TouchMove({540, 200});
    w.Step();
    EXPECT_FLOAT_EQ(panel.transform().position().y, -2.0f) << "the shop is up";
}

TEST(MenuWidgetsTest, AGateSettlesTwoSecondsAfterEachHit) {
    TestWorld w;
    auto data = std::make_shared<SkeletonData>();
    data->animations = {{"idle", 1.0f, {}}, {"hit", 1.0f, {}}};
    GameObject& o = w.Create("Gate");
    o.SetActive(false);
    auto& figure = o.AddComponent<SkeletonGraphic>();
    figure.skeletonData = data;
    auto& g = o.AddComponent<gate>();
    g.binhthuong = "idle";
    g.trung_dan = "hit";
    o.SetActive(true);
    EXPECT_EQ(figure.AnimationName(), "idle");
    g.Busy();
    w.StepSeconds(1.0);
    // The second hit does not extend the wait. At 1.5 s the figure still plays the hit and at 2.05
    // s it is idle, whereas a wait restarted here would last until 3.0 s.
    g.Busy();
    w.StepSeconds(0.5);
    EXPECT_EQ(figure.AnimationName(), "hit");
    // The first hit's own settle switches back 2 s after it.
    w.StepSeconds(0.55);
    EXPECT_EQ(figure.AnimationName(), "idle");
    EXPECT_FALSE(g.isBusy);
}

TEST(MenuWidgetsTest, TheMenuCreaturePlaysItsChainToTheLoop) {
    TestWorld w;
    auto data = std::make_shared<SkeletonData>();
    data->skins = {{"red"}, {"blue"}};
    for (int k = 0; k < 5; ++k) {
        AnimationData anim{"anim" + std::to_string(k), 0.6f, {}};
        // A foreign event first, which the chain ignores.
        if (k < 4) anim.events = {{"blink", 0.1f}, {"end" + std::to_string(k), 0.5f}};
        data->animations.push_back(anim);
    }
    GameObject& o = w.Create("Creature");
    o.SetActive(false);
    auto& figure = o.AddComponent<SkeletonGraphic>();
    auto& creature = o.AddComponent<RandomSkeleton>();
    creature.AllSpin = {EachSpinMenu{data, {"anim0", "anim1", "anim2", "anim3", "anim4"}, {"end0", "end1", "end2", "end3"},
                                     {"red", "blue"}}};
    o.SetActive(true);
    w.Step();
    EXPECT_EQ(figure.AnimationName(), "anim0");
    EXPECT_FLOAT_EQ(figure.timeScale, 2.0f);
    // The skin is picked from the creature's list, so either name is right.
    EXPECT_TRUE(figure.initialSkinName == "red" || figure.initialSkinName == "blue");
    // Double speed: anim0's end event comes at 0.25 s.
    w.StepSeconds(0.3);
    EXPECT_EQ(creature.i, 1);
    EXPECT_EQ(figure.AnimationName(), "anim1");
    EXPECT_FLOAT_EQ(figure.timeScale, 1.0f);
    // anim1 to anim3 each pass on at 0.5 s of normal speed. Starting from about 0.25 s, the chain
    // reaches anim4 near 1.75 s, and this step ends near 1.9 s.
    w.StepSeconds(1.6);
    EXPECT_EQ(creature.i, 4);
    EXPECT_EQ(figure.AnimationName(), "anim4");
    EXPECT_TRUE(figure.startingLoop);
    // More than three lengths of the 0.6 s animation, so it is seen to repeat and not to move on.
    w.StepSeconds(2.0);
    EXPECT_EQ(figure.AnimationName(), "anim4");

    // A broken creature is named, not played.
    creature.AllSpin[0].idle.resize(2);
    o.SetActive(false);
    o.SetActive(true);
    w.Step(2);
    EXPECT_TRUE(w.LogContains("needs a skeleton, 5 animations"));
}

TEST(MenuWidgetsTest, TheChickenFliesItsCurveWithOneFlightPerShowing) {
    TestWorld w;
    GameObject& chicken = w.Create("Chicken");
    chicken.SetActive(false);
    chicken.AddComponent<Controler_Chicken_home>().y = 1.0f;
    chicken.SetActive(true);
    w.StepSeconds(1.05);
    EXPECT_NEAR(chicken.transform().position().x, -2.25f, 0.1f);
    EXPECT_NEAR(chicken.transform().position().y, 3.3f, 0.1f);
    w.StepSeconds(10.0);
    EXPECT_NEAR(chicken.transform().position().x, 1.35f, 0.1f);
    chicken.SetActive(false);
    chicken.SetActive(true);
    w.StepSeconds(1.1);
    // KillTarget returns how many tweens it ended on this transform. After two showings the count
    // is 1 only if hiding ended the first flight.
    EXPECT_EQ(Tweens::KillTarget(chicken.transform()), 1) << "a flight per showing, not one more each time";
}

TEST(MenuWidgetsTest, SmallWidgetsActOnTheirObjects) {
    TestWorld w;
    // A popup grows from nothing at every showing.
    GameObject& popup = w.Create("Popup");
    popup.AddComponent<Scale_Animation>();
    w.StepSeconds(0.5);
    EXPECT_GT(popup.transform().localScale().x, 0.0f);
    popup.SetActive(false);
    // Hiding sets the scale back to zero, so the next showing starts from nothing without a flash
    // at full size.
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 0.0f);
    popup.SetActive(true);
    w.StepSeconds(1.05);
    EXPECT_FLOAT_EQ(popup.transform().localScale().y, 1.0f);

    // The companion and the music follow the menu; a menu without them is fine.
    GameObject& menu = w.Create("Menu");
    menu.SetActive(false);
    GameObject& scenery = w.Create("Scenery");
    scenery.SetActive(false);
    auto& music = w.Create("Music").AddComponent<AudioSource>("menumusic");
    auto& follow = menu.AddComponent<Open_or_close>();
    follow.another = &scenery;
    follow.menumusic = &music;
    // This second component has neither field set, and showing the menu must pass over the empty
    // references.
    menu.AddComponent<Open_or_close>();
    menu.SetActive(true);
    EXPECT_TRUE(scenery.activeSelf());
    EXPECT_TRUE(music.isPlaying());
    menu.SetActive(false);
    EXPECT_FALSE(scenery.activeSelf());
    EXPECT_FALSE(music.isPlaying());

    // A button closes first, then opens: a panel in both lists ends open.
    GameObject& a = w.Create("A");
    GameObject& b = w.Create("B");
    b.SetActive(false);
    GameObject& buttonObject = w.Create("OpenB");
    auto& button = buttonObject.AddComponent<Button>();
    auto& swap = buttonObject.AddComponent<AddOpenOrCloseToButton>();
    swap.close = {&a, &b};
    swap.open = {&b};
    buttonObject.AddComponent<TurnOnBtnOnEnable>();
    // Gives the components a frame to set themselves up before the press.
    w.Step();
    button.Press();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    // Only the component is disabled here; switching its object off and on is what turns it back
    // on.
    button.SetEnabled(false);
    buttonObject.SetActive(false);
    buttonObject.SetActive(true);
    EXPECT_TRUE(button.enabled());

    // The reward line follows its five places.
    GameObject& lineObject = w.Create("Line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    auto& reward = lineObject.AddComponent<Line_Reward>();
    for (int i = 0; i < 5; ++i) {
        GameObject& place = w.Create("Place" + std::to_string(i));
        place.transform().SetPosition(Vector3(static_cast<float>(i), 1, 0));
        reward.Vitri.emplace_back(&place);
    }
    w.Step(2);
    EXPECT_EQ(line.positionCount(), 5);
    EXPECT_EQ(line.sortingOrder, 6);
    // The line must read its places again at each step, since positions copied once would leave
    // point 3 at height 1.
    reward.Vitri[3]->transform().SetPosition(Vector3(3, 4, 0));
    w.Step();
    EXPECT_FLOAT_EQ(line.GetPosition(3).y, 4.0f);

    // The globe turns 20 degrees a second about its up axis.
    GameObject& globe = w.Create("Globe");
    globe.AddComponent<rostation_quacau>();
    w.StepSeconds(1.0);
    // The tolerance covers one step more or less, which is a third of a degree at 60 steps a
    // second.
    EXPECT_NEAR(globe.transform().eulerAngles().y, 20.0f, 0.5f);

    // An animation event freezes its animator.
    GameObject& shine = w.Create("Shine");
    auto& animator = shine.AddComponent<Animator>();
    shine.AddComponent<Stopanimation>().stopanimation();
    EXPECT_FALSE(animator.enabled());

    // The title screen shows its scenery, holds its intro and writes the best score.
    Store::SetInt("highscore", 4321);
    GameObject& title = w.Create("Title");
    title.SetActive(false);
    GameObject& view = w.Create("Toancanh");
    view.SetActive(false);
    auto& intro = view.AddComponent<Animator>();
    // Set to true beforehand, so that false afterwards shows the title screen cleared it.
    intro.SetBool("haha", true);
    auto& best = w.Create("Best").AddComponent<Text>();
    auto& main = title.AddComponent<MainMenu>();
    main.toancanh = &view;
    main.diemcao = &best;
    // All three effects are checked without a step, so they must happen during the activation
    // itself.
    title.SetActive(true);
    EXPECT_TRUE(view.activeSelf());
    EXPECT_FALSE(intro.GetBool("haha"));
    EXPECT_EQ(best.text(), "4321");
}
