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

using namespace platform;

namespace scene {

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
        {"Logo", "", Anchor::Middle, 0, 250, 700, 300, Kind::Label, "VEXORA", Color(0.6f, 0.85f, 1.0f), 150, false},
        {"BarBack", "", Anchor::Bottom, 0, 420, 800, 50, Kind::Picture, "", Color(0.15f, 0.17f, 0.25f)},
        {"Bar", "BarBack", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.3f, 0.75f, 1.0f)},
        {"Percent", "", Anchor::Bottom, 0, 500, 400, 80, Kind::Label, "0%", Color::white(), 56},
    });
    Image& bar = l.ImageOf("Bar");
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;

    auto& loader = screen.AddComponent<WaitForLoad>();
    loader.mytext = &l.TextOf("Percent");
    loader.myImage = &bar;
    screen.AddComponent<wait_Second>().Logo = &l["Logo"];
}

void LoadingScene::BuildOverlay(World& world) {
    Done_GameController* c = Done_GameController::Current;
    Transform* menu = c && c->formMenuHome ? c->formMenuHome->transform().parent() : nullptr;
    if (!menu) {
        Log::Error("Start-up: no home screen for the launch overlay");
        return;
    }
    GameObject& overlay = Node(world, "TransformMainMenu2", *menu, false);
    const Layout o = BuildLayout(world, overlay, {
        {"Veil", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.04f, 0.05f, 0.12f, 0.35f)},
        {"TopBand", "", Anchor::Top, 0, -60, 1080, 120, Kind::Picture, "", Color(0.3f, 0.75f, 1.0f, 0.5f)},
        {"BottomBand", "", Anchor::Bottom, 0, 60, 1080, 120, Kind::Picture, "", Color(0.3f, 0.75f, 1.0f, 0.5f)},
    });
    for (const char* name : {"Veil", "TopBand", "BottomBand"}) o.ImageOf(name).raycastTarget = false;
    overlay.AddComponent<CanvasGroup>().blocksRaycasts = false;
    overlay.AddComponent<TransformMainMenu2>();
    overlay.SetActive(true);
}

}  // namespace scene
