/*
 * Runs the two skeleton components inside a test world, stepping whole frames and watching the
 * events, the pose and the items that reach the draw list. SkeletonAnimation is checked in world
 * units and SkeletonGraphic in screen pixels; both take their set-up from public fields that come
 * into force on Initialize. Much of the code is about Initialize(true), which must give a state
 * like new even when called from a listener of the state it replaces. The frame counts rest on a
 * step of 1/60 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Each call returns a separate object with equal content, which lets the tests tell "same data"
// from "new data" by pointer. "attack" has its event exactly at its end, "dies" has none, and
// "gun" is listed before its parent so that linking cannot depend on the order.
std::shared_ptr<SkeletonData> Fighter() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "fighter";
    d->sprite = "fighter_body";
    d->size = {2.0f, 1.0f};
    d->animations = {
        {"idle_1", 1.0f, {{"idle", 0.5f}}},
        {"attack", 0.5f, {{"chuyen_2", 0.5f}}},
        {"dies", 1.0f, {}},
    };
    d->skins = {{"nm_1_01", Color::white()}, {"nm_1_02", Color(0.2f, 0.4f, 1.0f)}};
    d->bones = {{"gun", "root", {0.5f, 0.0f}}, {"root", "", {0.0f, 1.0f}}};
    return d;
}

// Frames until the event named `name` is told, counting from now.
int FramesUntil(TestWorld& w, AnimationState& s, const std::string& name) {
    // `at` stays -1 when the event does not come within 600 frames, so a caller's comparison fails
    // instead of the loop hanging.
    int frame = 0, at = -1;
    auto id = s.AddEventListener([&](TrackEntry&, const SkeletonEvent& e) {
        if (e.name() == name && at < 0) at = frame;
    });
    while (at < 0 && frame < 600) {
        // Counted before the step, so an event told during the first step gives 1. An event 0.5 s
        // away gives about 30.
        ++frame;
        w.Step();
    }
    // The listener refers to locals of this function and must be gone before they are.
    s.RemoveListener(id);
    return at;
}

const DrawItem* ItemOf(TestWorld& w, std::string_view sprite) {
    auto found = w->Module<DrawList>().FindSprite(sprite);
    // The first match stands for the figure. Null means that nothing was drawn with this sprite in
    // the latest frame.
    return found.empty() ? nullptr : found.front();
}

}  // namespace

TEST(SkeletonAnimation, EventsFollowTheScaledClock) {
    TestWorld w;
    auto& sk = w.Create("hero").AddComponent<SkeletonAnimation>();
    sk.skeletonData = Fighter();
    sk.startingAnimation = "idle_1";
    sk.startingLoop = true;
    sk.Initialize(true);
    EXPECT_EQ(sk.AnimationName(), "idle_1");
    // The tolerance of one frame allows for rounding where 30 steps of 1/60 s add up to 0.5 s.
    EXPECT_NEAR(FramesUntil(w, sk.state(), "idle"), 30, 1);

    Time::SetScale(0.5f);  // half speed: the next lap's event, 1 s of animation on, takes 2 s
    EXPECT_NEAR(FramesUntil(w, sk.state(), "idle"), 120, 1);
    Time::SetScale(0.0f);
    int told = 0;
    sk.state().AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++told; });
    w.Step(200);
    EXPECT_EQ(told, 0) << "a stopped clock stops the figure";
}

TEST(SkeletonAnimation, ComponentTimeScaleSpeedsThePlayback) {
    TestWorld w;
    auto& sk = w.Create("hero").AddComponent<SkeletonAnimation>();
    sk.skeletonData = Fighter();
    sk.timeScale = 2.0f;
    sk.Initialize(true);
    sk.state().SetAnimation(0, "idle_1", false);
    // The event at 0.5 s is reached in 0.25 s at double speed, which is 15 frames.
    EXPECT_NEAR(FramesUntil(w, sk.state(), "idle"), 15, 1);
}

TEST(SkeletonGraphic, ReinitialisingDropsEarlierListenersAndRestarts) {
    TestWorld w;
    auto& g = w.Create("banner").AddComponent<SkeletonGraphic>();
    g.skeletonData = Fighter();
    g.initialSkinName = "nm_1_02";
    g.startingAnimation = "attack";
    g.startingLoop = false;
    g.Initialize(true);
    int early = 0, late = 0;
    g.state().AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++early; });
    // Ten frames are about 0.17 s, short of the event at 0.5 s, so `early` can only count if its
    // listener outlives the second set-up.
    w.Step(10);

    g.Initialize(false);  // already set up: state, time and listeners stay
    EXPECT_EQ(g.state().listenerCount(), 1u);
    g.Initialize(true);
    EXPECT_EQ(g.state().listenerCount(), 0u);
    EXPECT_EQ(g.skeleton().skinName(), "nm_1_02");
    g.state().AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++late; });
    // 40 frames are about 0.67 s, enough for the restarted attack to pass its event at 0.5 s.
    w.Step(40);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1) << "the restarted attack tells its event at 0.5 s once";
}

TEST(SkeletonGraphic, ReinitialisingFromItsOwnEventsGivesAFreshStateEachTime) {
    // A chain of animations stepped on their events, as the home menu's creature does: each
    // re-initialisation happens inside the update of the state it replaces.
    TestWorld w;
    auto& g = w.Create("creature").AddComponent<SkeletonGraphic>();
    g.skeletonData = Fighter();
    g.startingAnimation = "attack";
    g.Initialize(true);
    int told = 0;
    // A named std::function, because the listener has to call it again to attach itself to the
    // next state. It is held by reference and so must live until the last step.
    std::function<void()> listen = [&] {
        g.state().AddEventListener([&](TrackEntry&, const SkeletonEvent&) {
            ++told;
            // Put on the old state just before it is replaced, so that the 1.0 read below proves a
            // reset.
            g.state().timeScale = 3.0f;
            g.Initialize(true);
            EXPECT_EQ(g.state().listenerCount(), 0u) << "step " << told << ": no listener of an earlier state";
            EXPECT_FLOAT_EQ(g.state().timeScale, 1.0f);
            EXPECT_FALSE(g.state().disposed());
            EXPECT_EQ(g.AnimationName(), "attack");
            // The fourth event attaches no further listener, so the count ends at 4 although 400
            // frames leave time for more attacks.
            if (told < 4) listen();
        });
    };
    listen();
    w.Step(400);
    EXPECT_EQ(told, 4) << "each step's event told once, by its own state only";
    EXPECT_EQ(g.state().listenerCount(), 0u);
}

TEST(SkeletonGraphic, ReinitialisingWithTheSameDataResetsPoseSkinFlipAndTint) {
    // The skeleton is kept rather than rebuilt, so everything a game changed on it must go back.
    TestWorld w;
    auto& g = w.Create("enemy").AddComponent<SkeletonGraphic>();
    g.skeletonData = Fighter();
    g.initialFlipX = true;
    g.Initialize(true);
    // Moves everything away from its set-up value, including a second track, so that anything the
    // next Initialize leaves alone shows up below.
    g.skeleton().FindBone("gun")->SetLocalPosition({3.0f, 3.0f});
    g.skeleton().SetSkin("nm_1_02");
    g.skeleton().flipX = false;
    g.skeleton().color = Color(0.5f, 0.5f, 0.5f);
    g.state().timeScale = 3.0f;
    g.state().SetAnimation(1, "dies", true);

    g.Initialize(true);
    EXPECT_FLOAT_EQ(g.skeleton().FindBone("gun")->GetLocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(g.skeleton().FindBone("gun")->GetLocalPosition().y, 0.0f);
    // No initialSkinName was given, so the skin put on by hand must come off rather than stay.
    EXPECT_EQ(g.skeleton().skinName(), "");
    EXPECT_TRUE(g.skeleton().flipX);
    EXPECT_FLOAT_EQ(g.skeleton().color.g, 1.0f);
    EXPECT_FLOAT_EQ(g.state().timeScale, 1.0f);
    EXPECT_EQ(g.state().GetCurrent(1), nullptr);
    EXPECT_FALSE(g.state().disposed());

    // The content is equal to the old data, so only the pointer check below shows that the
    // skeleton now follows the new object.
    g.skeletonData = Fighter();  // new data: built afresh with its bones
    g.Initialize(true);
    EXPECT_EQ(g.skeleton().data(), g.skeletonData.get());
    EXPECT_NE(g.skeleton().FindBone("root"), nullptr);
}

TEST(SkeletonAnimation, PreparedLooksAreSwitchedToAsIfBuiltAfresh) {
    // An enemy changes colour in battle by switching to a look made at load; the look it left
    // is kept for the next switch. Either way the figure must be as a new one.
    TestWorld w;
    auto& sk = w.Create("enemy").AddComponent<SkeletonAnimation>();
    const auto red = Fighter();
    auto blue = Fighter();
    blue->name = "fighter_blue";
    sk.skeletonData = red;
    sk.startingAnimation = "idle_1";
    sk.startingLoop = true;
    sk.Initialize(true);
    // Red is prepared although it is the look in use, and blue before it is first worn. From here
    // on a switch should find its look already made.
    sk.Prepare(red);
    sk.Prepare(blue);
    // These pointers are read again after the switch to blue. That holds only because the look
    // left behind is kept and not destroyed.
    Skeleton* redSkeleton = &sk.skeleton();
    AnimationState* redState = &sk.state();
    int told = 0;
    redState->AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++told; });
    // Changes red's skin, pose and speed before leaving it, to see that none of this is left when
    // red is worn again.
    sk.skeleton().SetSkin("nm_1_02");
    sk.skeleton().FindBone("gun")->SetLocalPosition({3.0f, 3.0f});
    redState->timeScale = 3.0f;

    sk.skeletonData = blue;
    sk.Initialize(true);
    EXPECT_EQ(sk.skeleton().data(), blue.get());
    EXPECT_NE(&sk.skeleton(), redSkeleton);
    EXPECT_EQ(sk.AnimationName(), "idle_1");
    EXPECT_EQ(sk.state().listenerCount(), 0u);
    EXPECT_TRUE(redState->disposed()) << "the look left is told nothing more";
    EXPECT_EQ(redState->GetCurrent(0), nullptr);
    // 40 frames go past the "idle" event at 0.5 s, so a red state that was still running would
    // have raised `told`.
    w.Step(40);
    EXPECT_EQ(told, 0);

    // Back to red with another initial skin: the same objects return, but with the skin from the
    // set-up, the gun at 0.5 and no listeners.
    sk.skeletonData = red;
    sk.initialSkinName = "nm_1_01";
    sk.Initialize(true);
    EXPECT_EQ(&sk.skeleton(), redSkeleton) << "the kept look is taken again";
    EXPECT_EQ(&sk.state(), redState);
    EXPECT_FALSE(sk.state().disposed());
    EXPECT_EQ(sk.state().listenerCount(), 0u);
    EXPECT_FLOAT_EQ(sk.state().timeScale, 1.0f);
    EXPECT_EQ(sk.skeleton().skinName(), "nm_1_01");
    EXPECT_FLOAT_EQ(sk.skeleton().FindBone("gun")->GetLocalPosition().x, 0.5f);
    EXPECT_EQ(sk.AnimationName(), "idle_1");
    // About 30 frames means that the animation began again at 0 and did not carry on from where
    // red was left.
    EXPECT_NEAR(FramesUntil(w, sk.state(), "idle"), 30, 1);
}

TEST(SkeletonGraphic, HandlerMayReinitialiseFromInsideAnEvent) {
    // The screens chain animations this way: on an event, set the next starting animation
    // and re-initialise, then listen again.
    TestWorld w;
    auto& g = w.Create("victory").AddComponent<SkeletonGraphic>();
    g.skeletonData = Fighter();
    g.startingAnimation = "attack";
    g.Initialize(true);
    std::vector<std::string> seen;
    g.state().AddEventListener([&](TrackEntry&, const SkeletonEvent& e) {
        seen.push_back(e.name());
        // The fields are only read by Initialize, so they must be set before it. The new listener
        // must come after it, since the call drops those already attached.
        g.startingAnimation = "idle_1";
        g.startingLoop = true;
        g.Initialize(true);
        g.state().AddEventListener([&](TrackEntry&, const SkeletonEvent& e2) { seen.push_back(e2.name()); });
    });
    // Each animation has its event at 0.5 s, or 30 frames, with one spare frame each for rounding.
    // If the outer listener had survived, "idle" would be listed twice.
    w.Step(31 + 31);
    EXPECT_EQ(seen, (std::vector<std::string>{"chuyen_2", "idle"}));
    EXPECT_EQ(g.AnimationName(), "idle_1");
}

TEST(SkeletonAnimation, SkinsBonesAndFlip) {
    TestWorld w;
    auto& sk = w.Create("boss").AddComponent<SkeletonAnimation>();
    sk.skeletonData = Fighter();
    sk.Initialize(true);
    EXPECT_TRUE(sk.skeleton().SetSkin("nm_1_01"));
    // An unknown skin is refused and logged, and the one worn before stays on.
    EXPECT_FALSE(sk.skeleton().SetSkin("nm_9_09"));
    EXPECT_EQ(sk.skeleton().skinName(), "nm_1_01");
    EXPECT_TRUE(w.LogContains("has no skin \"nm_9_09\""));

    Bone* gun = sk.skeleton().FindBone("gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->parent()->name(), "root") << "a parent listed after its child still links";
    // Positions add up along the parents: 0 of its own plus 1 from "root" gives 1.
    EXPECT_FLOAT_EQ(gun->GetSkeletonPosition().y, 1.0f);
    gun->SetLocalPosition({3.0f, -2.0f});
    EXPECT_FLOAT_EQ(gun->GetSkeletonPosition().x, 3.0f);
    EXPECT_EQ(sk.skeleton().FindBone("tail"), nullptr);

    sk.skeleton().flipX = true;
    // The flip is a plain field and shows in the draw list only after the next frame has been
    // drawn.
    w.Step();
    const DrawItem* item = ItemOf(w, "fighter_body");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->flipX);
}

TEST(SkeletonAnimation, DrawingTellsIdleAttackAndDeathApart) {
    TestWorld w;
    auto& obj = w.Create("enemy");
    obj.transform().SetPosition({1.0f, 2.0f, 0.0f});
    auto& sk = obj.AddComponent<SkeletonAnimation>();
    sk.skeletonData = Fighter();
    // The skeleton can be used before Initialize is called.
    sk.skeleton().color = Color::white();
    sk.Initialize(true);

    struct Look { std::string animation; int frames; };
    std::vector<DrawItem> looks;
    // The frames pick a telling moment of each: 0.25 s into the idle, halfway through the attack
    // of 0.5 s, and about 0.83 s into the death of 1 s.
    for (const Look& l : {Look{"idle_1", 15}, Look{"attack", 15}, Look{"dies", 50}}) {
        sk.state().SetAnimation(0, l.animation, false);
        w.Step(l.frames);
        const DrawItem* item = ItemOf(w, "fighter_body");
        ASSERT_NE(item, nullptr) << l.animation;
        // Copied, because the next step draws anew and the pointer should not be relied on after
        // it.
        looks.push_back(*item);
    }
    EXPECT_EQ(looks[0].space, DrawSpace::World);
    EXPECT_FLOAT_EQ(looks[0].center.x, 1.0f);
    EXPECT_NEAR(looks[0].size.x, 2.0f, 1e-4f);
    // The idle width is the data's own 2.0, so the attack must be wider than 2.2 and the death
    // narrower than 1.6.
    EXPECT_GT(looks[1].size.x, looks[0].size.x * 1.1f) << "an attack swells";
    EXPECT_LT(looks[1].color.g, 0.8f) << "and reddens";
    EXPECT_LT(looks[2].size.x, looks[0].size.x * 0.8f) << "a death shrinks";
    EXPECT_LT(looks[2].color.a, 0.8f) << "and fades";
    EXPECT_LT(looks[2].rotation, -20.0f) << "and tips over";
}

TEST(SkeletonGraphic, DrawsInScreenPixelsAndStopsWhenHidden) {
    TestWorld w;
    auto& obj = w.Create("box");
    obj.transform().SetPosition({300.0f, 500.0f, 0.0f});
    auto& g = obj.AddComponent<SkeletonGraphic>();
    g.skeletonData = Fighter();
    g.initialSkinName = "nm_1_02";
    g.Initialize(true);
    w.Step();
    const DrawItem* item = ItemOf(w, "fighter_body");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->space, DrawSpace::Screen);
    EXPECT_FLOAT_EQ(item->center.y, 500.0f);
    // The data's width of 2 units becomes 200 pixels, so a unit is 100 pixels on the screen.
    EXPECT_FLOAT_EQ(item->size.x, 200.0f);
    // The skin "nm_1_02" has a red part of 0.2, while an untinted figure would have 1.0.
    EXPECT_LT(item->color.r, 0.5f) << "the worn skin tints the figure";
    obj.SetActive(false);
    w.Step();
    EXPECT_EQ(ItemOf(w, "fighter_body"), nullptr);
}

TEST(SkeletonAnimation, MissingDataIsReportedAndHarmless) {
    TestWorld w;
    auto& sk = w.Create("egg").AddComponent<SkeletonAnimation>();
    // The report is there straight after AddComponent, with no call to Initialize.
    EXPECT_TRUE(w.LogContains("Skeleton on \"egg\" has no skeleton data"));
    EXPECT_FALSE(sk.valid());
    // state() and skeleton() still return usable objects without data, so callers need no check of
    // their own: lookups give null and steps do nothing.
    EXPECT_EQ(sk.state().SetAnimation(0, "idle", true), nullptr);
    EXPECT_EQ(sk.skeleton().FindBone("gun"), nullptr);
    sk.skeleton().SetSkin("nm_1_01");
    w.Step(3);
    EXPECT_EQ(sk.AnimationName(), "");
}

TEST(SkeletonAnimation, CloneGetsItsOwnStateFromTheSetUp) {
    TestWorld w;
    auto& tmpl = w.Create("template");
    auto& sk = tmpl.AddComponent<SkeletonAnimation>();
    sk.skeletonData = Fighter();
    sk.startingAnimation = "idle_1";
    sk.startingLoop = true;
    sk.Initialize(true);
    int told = 0;
    sk.state().AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++told; });
    // The copy is not initialised by hand. It must start "idle_1" by itself from the copied
    // fields, without sharing the template's state or listeners.
    auto& copy = Clone(tmpl).GetComponent<SkeletonAnimation>()->state();
    EXPECT_NE(&copy, &sk.state());
    EXPECT_EQ(copy.listenerCount(), 0u);
    ASSERT_NE(copy.GetCurrent(0), nullptr);
    EXPECT_EQ(copy.GetCurrent(0)->name(), "idle_1");
    // With the template inactive, only the copy plays past the event at frame 30, so `told` would
    // rise only if the listener had come along with it.
    tmpl.SetActive(false);
    w.Step(40);
    EXPECT_EQ(told, 0);
}
