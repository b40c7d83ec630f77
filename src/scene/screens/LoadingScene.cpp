/*
 * Builds the start-up view in Build and, separately, the veil laid over the home screen in
 * BuildOverlay. Build makes its own camera and canvas, then gives the percentage label and bar to
 * WaitForLoad and the logo to wait_Second. The logo's beat table feeds both the skeleton's
 * animation events and the list of sounds, so the two stay matched by name and index. BuildOverlay
 * needs the controller and its home form to exist and gives up with a log line otherwise.
 */
#include "scene/screens/LoadingScene.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/FormMenuHome.h"
#include "screens/TransformMainMenu2.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/WaitForLoad.h"
#include "screens/wait_Second.h"
#include "platform/audio/AudioSource.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "screens/ControlerLogo.h"

using namespace platform;

namespace scene {

namespace {

// The logo's moments and the sound each one makes, in time order: the ship sweeps in, the
// letters strike one by one, the engines flare and the whole settles.
struct LogoBeat {
    // The event name goes both into the animation and into the controller's list, so one edit here
    // changes both sides.
    const char* event;
    // Seconds from the start of the "logo_show" animation.
    float time;
    const char* sound;
};
// The size is tied to ControlerLogo::kSlots. Too many entries would not compile, but too few would
// leave null names at the end, so change the table and the slot count together.
constexpr LogoBeat kLogoBeats[ControlerLogo::kSlots] = {
    {"sweep", 0.05f, "logo_sweep"},      {"wing_left", 0.25f, "logo_wing"},   {"wing_right", 0.35f, "logo_wing2"},
    {"letter_v", 0.55f, "logo_strike1"}, {"letter_e", 0.65f, "logo_strike2"}, {"letter_x", 0.75f, "logo_strike3"},
    {"letter_o", 0.85f, "logo_strike4"}, {"letter_r", 0.95f, "logo_strike5"}, {"letter_a", 1.05f, "logo_strike6"},
    {"flash", 1.25f, "logo_flash"},      {"engine", 1.45f, "logo_engine"},    {"boost", 1.7f, "logo_boost"},
    {"spark", 1.95f, "logo_spark"},      {"shine", 2.2f, "logo_shine"},       {"settle", 2.6f, "logo_settle"},
};

// Describes the logo in code as one sprite with a single root bone. The show animation receives
// its events from the beat table, while the idle one has none.
std::shared_ptr<const SkeletonData> LogoSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "logo";
    data->sprite = "logo ship cyan";
    data->size = Vector2(4.0f, 2.0f);
    // The length must reach past the last beat: "settle" falls at 2.6 and the clip ends at 2.8,
    // which leaves 0.2 seconds after it.
    AnimationData show{"logo_show", 2.8f, {}, AnimationPose::Idle};
    for (const LogoBeat& beat : kLogoBeats) show.events.push_back({beat.event, beat.time});
    data->animations = {{"logo_idle", 1.0f, {}, AnimationPose::Idle}, show};
    data->bones = {{"root", "", Vector2()}};
    return data;
}

void Logo(World& world, GameObject& logo) {
    auto& figure = logo.AddComponent<SkeletonGraphic>();
    figure.skeletonData = LogoSkeleton();
    figure.pixelsPerUnit = 100.0f;
    auto& controler = logo.AddComponent<ControlerLogo>();
    controler.idle = {"logo_idle", "logo_show"};
    GameObject& sounds = Child(world, "LogoSounds", logo);
    // Slot i holds the event name and the sound of the same beat, so the order of the pushes
    // matters. Slot 3, for example, pairs "letter_v" with "logo_strike1".
    for (int i = 0; i < ControlerLogo::kSlots; ++i) {
        controler.event1.push_back(kLogoBeats[i].event);
        controler.sound[i] = Sound(world, kLogoBeats[i].sound, sounds);
    }
}

}  // namespace

void LoadingScene::Build(World& world) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>().orthographicSize = 5.0f;

    GameObject& canvas = world.CreateObject("LoadingCanvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& screen = Child(world, "Loading", canvas);
    const Layout l = BuildLayout(world, screen, {
        {"Background", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.04f, 0.05f, 0.12f)},
        // The ship draws at the logo's centre, the name under it.
        {"Logo", "", Anchor::Middle, 0, 250, 700, 560, Kind::Panel, "", Color::white(), 48, false},
        {"LogoTitle", "Logo", Anchor::Bottom, 0, 60, 700, 160, Kind::Label, "VEXORA", Color(0.6f, 0.85f, 1.0f), 150},
        {"BarBack", "", Anchor::Bottom, 0, 420, 800, 50, Kind::Picture, "", Color(0.15f, 0.17f, 0.25f)},
        {"Bar", "BarBack", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.3f, 0.75f, 1.0f)},
        {"Percent", "", Anchor::Bottom, 0, 500, 400, 80, Kind::Label, "0%", Color::white(), 56},
    });
    Image& bar = l.ImageOf("Bar");
    // A filled horizontal image can show part of its width, which lets the loader use it as a
    // progress bar without resizing it.
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;

    auto& loader = screen.AddComponent<WaitForLoad>();
    loader.mytext = &l.TextOf("Percent");
    loader.myImage = &bar;
    Logo(world, l["Logo"]);
    // The waiting component sits on the screen and not on the logo, because the logo's row starts
    // switched off and a component on it would be off as well.
    screen.AddComponent<wait_Second>().Logo = &l["Logo"];
}

void LoadingScene::BuildOverlay(World& world) {
    Done_GameController* c = Done_GameController::Current;
    // The overlay's parent is the object that holds the home form, so the two become siblings. A
    // missing controller, home form or parent gives null and ends in the logged return below.
    Transform* menu = c && c->formMenuHome ? c->formMenuHome->transform().parent() : nullptr;
    if (!menu) {
        Log::Error("Start-up: no home screen for the launch overlay");
        return;
    }
    // The node is created inactive and switched on in the last step, when its pictures, group and
    // TransformMainMenu2 are in place.
    GameObject& overlay = Node(world, "TransformMainMenu2", *menu, false);
    const Layout o = BuildLayout(world, overlay, {
        {"Veil", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.04f, 0.05f, 0.12f, 0.35f)},
        {"TopBand", "", Anchor::Top, 0, -60, 1080, 120, Kind::Picture, "", Color(0.3f, 0.75f, 1.0f, 0.5f)},
        {"BottomBand", "", Anchor::Bottom, 0, 60, 1080, 120, Kind::Picture, "", Color(0.3f, 0.75f, 1.0f, 0.5f)},
    });
    // Taps are let through twice over: the pictures are no raycast targets, and the group below
    // does not block raycasts for anything under the overlay.
    for (const char* name : {"Veil", "TopBand", "BottomBand"}) o.ImageOf(name).raycastTarget = false;
    overlay.AddComponent<CanvasGroup>().blocksRaycasts = false;
    overlay.AddComponent<TransformMainMenu2>();
    overlay.SetActive(true);
}

}  // namespace scene
