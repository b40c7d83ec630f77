/*
 * Lays the unlocking tutorial for the boss and endless modes over the campaign canvas: a cover
 * with a lock and an information panel for each mode, and one notice for a locked mode. Build
 * makes the objects from a single table, hands them to a TutorialBoss component and wires the
 * three OK buttons; when each part shows is up to that component. The canvas must already hold
 * BossButton and EndlessButton. The skeletons and the component take the animation names from the
 * same constants, so the two sides cannot drift apart.
 */
#include "scene/screens/TutorialBossScene.h"

#include <memory>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/ChosenLvByRayCast.h"
#include "screens/TutorialBoss.h"

using namespace platform;

namespace scene {

namespace {

// The lock's animations: it rests, shakes ready (telling "next" as it ends), springs open
// (telling "lock_end" as it ends) and stays open.
constexpr const char* kIdle = "lock_idle";
constexpr const char* kReady = "lock_ready";
constexpr const char* kOpen = "lock_open";
constexpr const char* kNext = "next";
// One string in two roles: the event told near the end of lock_open, and the name of the last
// animation.
constexpr const char* kEnd = "lock_end";

// The data is filled while it can still be changed and returned as a pointer to const, so the lock
// that holds it can only read it. The callers pass a hundredth of the rectangle's side as size:
// 3.2 for the 320 lock and 0.8 for the 80 one.
std::shared_ptr<const SkeletonData> LockSkeleton(const char* name, const char* sprite, float size) {
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    data->sprite = sprite;
    data->size = Vector2(size, size);
    // Each event lies 0.02 s before the end of its animation (0.58 of 0.6, 0.78 of 0.8), so it
    // still falls inside it. A new length has to move the event time along.
    data->animations = {
        {kIdle, 1.2f, {}, AnimationPose::Idle},
        {kReady, 0.6f, {{kNext, 0.58f}}, AnimationPose::Attack},
        {kOpen, 0.8f, {{kEnd, 0.78f}}, AnimationPose::Attack},
        {kEnd, 0.3f, {}, AnimationPose::Idle},
    };
    data->bones = {{"root", "", Vector2()}, {"shackle", "root", Vector2(0.0f, 0.35f)}};
    return data;
}

// The lock starts at rest and loops there; moving on to the other animations is left to the
// component, which gets their names in Build.
SkeletonGraphic& Lock(GameObject& o, std::shared_ptr<const SkeletonData> data) {
    auto& g = o.AddComponent<SkeletonGraphic>();
    g.skeletonData = std::move(data);
    g.startingAnimation = kIdle;
    g.startingLoop = true;
    g.sortingOrder = 20;
    return g;
}

const Color kDim(0.0f, 0.0f, 0.0f, 0.72f);
const Color kCover(0.35f, 0.35f, 0.4f);
const Color kPanel(0.12f, 0.18f, 0.42f);
const Color kGlow(1.0f, 0.9f, 0.4f, 0.8f);

}  // namespace

void TutorialBossScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    Transform* boss = canvas.transform().Find("BossButton");
    Transform* endless = canvas.transform().Find("EndlessButton");
    // Both buttons are looked up before anything is made, so a canvas that lacks either one is
    // left as it was.
    if (!boss || !endless) {
        Log::Error("TutorialBossScene: the campaign canvas lacks its mode buttons");
        return;
    }
    // The covers stand on the mode buttons' places (the component moves them there too); the
    // highlights go around the real buttons once the covers are gone.
    const Layout l = BuildLayout(world, canvas, {
        {"EffectBoss", "", Anchor::Bottom, -300, 110, 440, 200, Kind::Picture, "glow ring", kGlow, 48, false},
        {"EffectEndless", "", Anchor::Bottom, 300, 110, 440, 200, Kind::Picture, "glow ring", kGlow, 48, false},
        {"TutorialBoss", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"Mid", "TutorialBoss", Anchor::Middle, 0, 150, 10, 10, Kind::Panel},
        {"TutorialBossPanel", "TutorialBoss", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"DarkOnBtnBoss", "TutorialBossPanel", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"BtnTutorialBoss", "TutorialBossPanel", Anchor::Bottom, -300, 110, 380, 140, Kind::Button, "BossTxt", kCover, 50},
        {"LockBossOnbtn", "BtnTutorialBoss", Anchor::Middle, -150, 40, 80, 80, Kind::Panel},
        {"InfoPanelBoss", "TutorialBossPanel", Anchor::Middle, 0, 150, 860, 720, Kind::Picture, "panel", kPanel, 48, false},
        {"InfoTitleBoss", "InfoPanelBoss", Anchor::Top, 0, -90, 760, 110, Kind::Text, "Tutorial_TitleBoss", kWhite, 70},
        {"InfoTextBoss", "InfoPanelBoss", Anchor::Middle, 0, 20, 760, 300, Kind::Text, "Tutorial_InfoBoss", kWhite, 46},
        {"OkBoss", "InfoPanelBoss", Anchor::Bottom, 0, 100, 320, 120, Kind::Button, "OK", kGreen, 50},
        {"LockBoss", "TutorialBossPanel", Anchor::Middle, 0, 150, 320, 320, Kind::Panel, "", kWhite, 48, false},
        {"TutorialEndlessPanel", "TutorialBoss", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"DarkOnBtnEndless", "TutorialEndlessPanel", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"BtnTutorialEndless", "TutorialEndlessPanel", Anchor::Bottom, 300, 110, 380, 140, Kind::Button, "Endlesstxt", kCover, 50},
        {"LockEndlessOnbtn", "BtnTutorialEndless", Anchor::Middle, -150, 40, 80, 80, Kind::Panel},
        {"InfoPanelEndless", "TutorialEndlessPanel", Anchor::Middle, 0, 150, 860, 720, Kind::Picture, "panel", kPanel, 48, false},
        {"InfoTitleEndless", "InfoPanelEndless", Anchor::Top, 0, -90, 760, 110, Kind::Text, "Tutorial_TitleEndless", kWhite, 70},
        {"InfoTextEndless", "InfoPanelEndless", Anchor::Middle, 0, 20, 760, 300, Kind::Text, "Tutorial_InfoEndless", kWhite, 46},
        {"OkEndless", "InfoPanelEndless", Anchor::Bottom, 0, 100, 320, 120, Kind::Button, "OK", kGreen, 50},
        {"LockEndless", "TutorialEndlessPanel", Anchor::Middle, 0, 150, 320, 320, Kind::Panel, "", kWhite, 48, false},
        {"LockMode", "TutorialBoss", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"LockModePanel", "LockMode", Anchor::Middle, 0, 0, 820, 420, Kind::Picture, "panel", kPanel},
        {"LockModetxt", "LockModePanel", Anchor::Top, 0, -140, 740, 160, Kind::Label, "", kWhite, 48},
        {"LockModeOk", "LockModePanel", Anchor::Bottom, 0, 90, 320, 110, Kind::Button, "OK", kGreen, 44},
    });
    // The glows are centred where the covers are and are larger, 440 by 200 against 380 by 140, so
    // as tap targets they could take the taps meant for the mode buttons.
    for (const char* glow : {"EffectBoss", "EffectEndless"}) l.ImageOf(glow).raycastTarget = false;

    // The component sits on the parent of both covers and of the lock notice. The glows are placed
    // directly on the canvas instead, so they can show while this object is hidden.
    auto& t = l["TutorialBoss"].AddComponent<TutorialBoss>();
    t.controller = &c;
    t.language = c.language;
    t.TutorialBossPanel = &l["TutorialBossPanel"];
    t.InfoPanelBoss = &l["InfoPanelBoss"];
    t.LockBoss = &Lock(l["LockBoss"], LockSkeleton("lock_big", "lock gold", 3.2f));
    t.LockBossOnbtn = &Lock(l["LockBossOnbtn"], LockSkeleton("lock_small", "lock gold", 0.8f));
    t.BtnTutorialBoss = l["BtnTutorialBoss"].GetComponent<Button>();
    t.DarkOnBtnBoss = &l["DarkOnBtnBoss"];
    // Boss and Endless are the real mode buttons; BtnTutorialBoss and BtnTutorialEndless are the
    // covers over them.
    t.Boss = boss;
    t.EffectBoss = &l["EffectBoss"];
    t.TutorialEndlessPanel = &l["TutorialEndlessPanel"];
    t.InfoPanelEndless = &l["InfoPanelEndless"];
    t.LockEndless = &Lock(l["LockEndless"], LockSkeleton("lock_big", "lock silver", 3.2f));
    t.LockEndlessOnbtn = &Lock(l["LockEndlessOnbtn"], LockSkeleton("lock_small", "lock silver", 0.8f));
    t.BtnTutorialEndless = l["BtnTutorialEndless"].GetComponent<Button>();
    t.DarkOnBtnEndless = &l["DarkOnBtnEndless"];
    t.Endless = endless;
    t.EffectEndless = &l["EffectEndless"];
    t.LockMode = &l["LockMode"];
    t.LockModetxt = &l.TextOf("LockModetxt");
    t.Idle = kIdle;
    t.Ready = kReady;
    t.Open = kOpen;
    t.NextAnim = kNext;
    t.End = kEnd;
    t.Mid = &l["Mid"].transform();
    t.source = Sound(world, "unlock", l["TutorialBoss"]);

    // While an information panel stands, the map under it takes no taps.
    if (Transform* root = canvas.transform().parent())
        if (auto* taps = root->gameObject().GetComponent<ChosenLvByRayCast>()) {
            // Both fields get the information panels, not the component or its whole panel. If the
            // canvas has no parent, or the parent has no ChosenLvByRayCast, this step is skipped
            // without a log entry and the tutorial is built all the same.
            taps->TutorialBoss = &l["InfoPanelBoss"];
            taps->TutorialEndless = &l["InfoPanelEndless"];
        }

    // The taps come after Build has returned, so the handlers copy a Ref and test it instead of
    // using the local reference t.
    Ref<TutorialBoss> tutorial(&t);
    Ref<GameObject> lockMode(&l["LockMode"]);
    l.OnClick("OkBoss", [tutorial] {
        if (tutorial) tutorial->OkBoss();
    });
    l.OnClick("OkEndless", [tutorial] {
        if (tutorial) tutorial->OkEndless();
    });
    // This button only hides the notice and tells the component nothing, unlike the two above.
    l.OnClick("LockModeOk", [lockMode] {
        if (lockMode) lockMode->SetActive(false);
    });
}

}  // namespace scene
