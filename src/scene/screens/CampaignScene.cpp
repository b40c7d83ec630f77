#include "scene/screens/CampaignScene.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextMesh.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "scene/screens/TutorialBossScene.h"
#include "screens/ChosenLvByRayCast.h"
#include "screens/DontOpen.h"
#include "screens/FormBoss.h"
#include "screens/FormCampaign.h"
#include "screens/FormChosenLevel.h"
#include "screens/TestScroll.h"
#include "screens/UIcontroler.h"
#include "screens/controler_spin_levelmap.h"

using namespace platform;

namespace scene {

namespace {

// The layer of the level buttons' colliders, which the map's taps cast against.
constexpr int kButtonLayer = 8;

// One block of 12 levels climbing the screen in a winding path. The map's parent is turned a
// quarter, so x runs up the screen and y across it (positive y to the left); the fourth of
// every four levels stands left so its boss figure fits beside it.
struct MapPoint {
    float up, left;
};
constexpr MapPoint kBlock[FormChosenLevel::kTemplatePoints] = {
    {0.0f, 0.0f},  {2.1f, -1.2f}, {4.2f, -1.0f},  {6.3f, 1.1f},  {8.4f, 0.2f},   {10.4f, -1.3f},
    {12.5f, -0.6f}, {14.6f, 1.2f}, {16.7f, -0.4f}, {18.8f, -1.3f}, {20.9f, -0.3f}, {23.0f, 1.1f},
};
// High enough that the frontier level stands clear of the mode buttons.
constexpr float kFirstLevelY = -0.4f;
// How far the map travels over the whole scroll, and the scroll content that drives it, sized
// so that SetVitriMap's 95 units per level bring the frontier up the screen.
constexpr float kMapTravel = 118.0f;
constexpr float kScrollHeight = 7310.0f;

SpriteRenderer& Sprite(World& world, const std::string& name, GameObject& parent, const std::string& sprite,
                       Vector3 at, float scale, int order, bool active = true) {
    GameObject& o = Child(world, name, parent, active);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(Vector3(scale, scale, scale));
    auto& r = o.AddComponent<SpriteRenderer>(sprite);
    r.sortingOrder = order;
    return r;
}

// The level button: reached face (with the spin effect and the frontier highlight), locked
// face, number, boss badge and the three stars.
GameObject& LevelButtonTemplate(World& world, GameObject& parent) {
    GameObject& button = Child(world, "LevelButton", parent, false);
    button.transform().SetLocalRotation(Quaternion::Euler(Vector3(0.0f, 0.0f, -90.0f)));
    button.SetLayer(kButtonLayer);
    auto& collider = button.AddComponent<BoxCollider>();
    collider.SetSize(Vector3(1.3f, 1.3f, 1.0f));
    button.AddComponent<controler_spin_levelmap>();
    GameObject& reached = Sprite(world, "Reached", button, "button level", {}, 0.3f, 4, false).gameObject();
    Sprite(world, "Spin", reached, "glow ring spin", {}, 1.3f, 3, false);
    Sprite(world, "Highlight", reached, "glow frontier", {}, 1.5f, 2, false);
    Sprite(world, "Locked", button, "button locked grey", {}, 0.3f, 4);
    GameObject& number = Child(world, "Number", button);
    auto& text = number.AddComponent<TextMesh>();
    text.fontSize = 40;
    text.characterSize = 0.1f;
    text.anchor = TextAlign::MiddleCenter;
    text.alignment = TextAlign::MiddleCenter;
    Sprite(world, "BossBadge", button, "boss badge", Vector3(0.55f, 0.3f, 0.0f), 0.12f, 6, false);
    GameObject& stars = Child(world, "Stars", button);
    for (int s = 0; s < 3; ++s)
        Sprite(world, "Star" + std::to_string(s), stars, "star", Vector3(-0.32f + 0.32f * static_cast<float>(s), -0.45f, 0.0f),
               0.2f, 6);
    return button;
}

}  // namespace

void CampaignScene::Build(World& world, Done_GameController& c) {
    FormChosenLevel& map = *c.UIcontrol->formChosenLevel;

    // The screen itself stands in the world: the map is seen by the main camera, the buttons
    // over it by the screen's own canvas.
    GameObject& root = world.CreateObject("FormCampaign");
    root.SetActive(false);
    auto& campaign = root.AddComponent<FormCampaign>();
    campaign.formChosenLevel = &map;
    c.formCampaign = &campaign;
    c.Campaign = &root;

    GameObject& map3d = Child(world, "Map3D", root);
    auto& scroller = map3d.AddComponent<TestScroll>();
    scroller.speed = kMapTravel;
    scroller.formChosenLevel = &map;
    GameObject& levels = Child(world, "ParentOfLv", map3d);
    levels.transform().SetLocalPosition(Vector3(0.0f, kFirstLevelY, 0.0f));
    levels.transform().SetLocalRotation(Quaternion::Euler(Vector3(0.0f, 0.0f, 90.0f)));
    map.ParentOfLv = &levels;
    map.formOfLv = &LevelButtonTemplate(world, root);
    for (int i = 0; i < FormChosenLevel::kTemplatePoints; ++i) map.formOfPosition[i] = Vector3(kBlock[i].up, kBlock[i].left, 0.0f);
    map.jumpPositon = 25.0f;
    map.sprite = {"button level blue", "button level green", "button level purple", "button level boss red"};
    for (auto [field, name, color, width] :
         {std::tuple{&map.Dark, "Dark", Color(0.25f, 0.25f, 0.35f), 0.18f},
          std::tuple{&map.normal, "normal", Color(0.9f, 0.8f, 0.3f), 0.14f},
          std::tuple{&map.light_line, "light_line", Color(1.0f, 1.0f, 0.8f), 0.06f}}) {
        auto& line = Child(world, name, levels).AddComponent<LineRenderer>();
        line.useWorldSpace = false;
        line.startColor = line.endColor = color;
        line.SetWidth(width, width);
        *field = &line;
    }
    GameObject& bosses = Child(world, "ShowBoss", map3d);
    for (int b = 0; b < FormChosenLevel::kLevels / 4; ++b)
        Sprite(world, "BossFigure" + std::to_string(b), bosses, "boss " + std::to_string(b), {}, 0.22f, 4);
    map.ShowBoss = &bosses;
    GameObject& plane = Sprite(world, "maybay", map3d, "maybay plane", Vector3(0.0f, -6.0f, 0.0f), 0.35f, 8).gameObject();
    map.maybay = &plane;
    // The plane stands on entry 61 once all 60 levels are won: just above the last button.
    map.vitrimaybay[61] = Vector3(0.0f, 2.0f, 0.0f);

    // The screen's canvas: the scroll view driving the map, back, boss mode, endless, the lock
    // popup and the dark layer shown while a chosen level opens.
    GameObject& canvas = Child(world, "CampaignCanvas", root);
    canvas.AddComponent<Canvas>().sortingOrder = -1;
    canvas.AddComponent<CanvasScaler>();
    const Layout l = BuildLayout(world, canvas, {
        {"ScrollView", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.0f)},
        {"Scroll", "ScrollView", Anchor::Bottom, 0, kScrollHeight / 2, 1080, kScrollHeight, Kind::Panel},
        // The header's own band: levels scrolled up pass beneath it, not through the title.
        {"Header", "", Anchor::Top, 0, -160, 1080, 320, Kind::Picture, "", Color(0.04f, 0.06f, 0.16f)},
        {"BackButton", "", Anchor::Top, -430, -220, 150, 120, Kind::Button, "", Color(0.8f, 0.3f, 0.3f)},
        {"BackArrow", "BackButton", Anchor::Middle, 0, 0, 120, 90, Kind::Label, "<", Color::white(), 70},
        {"CampaignTitle", "", Anchor::Top, 0, -220, 560, 100, Kind::Text, "CampaignTxt", Color::white(), 64},
        {"StarIcon", "", Anchor::Top, 330, -220, 70, 70, Kind::Picture, "star"},
        {"Star_Campaign", "", Anchor::Top, 440, -220, 140, 70, Kind::Label, "", Color(1.0f, 0.92f, 0.3f), 48},
        {"BossButton", "", Anchor::Bottom, -300, 250, 380, 140, Kind::Button, "BossTxt", Color(0.75f, 0.25f, 0.3f), 50},
        {"EndlessButton", "", Anchor::Bottom, 300, 250, 380, 140, Kind::Button, "Endlesstxt", Color(0.3f, 0.4f, 0.85f), 50},
        {"darkChoiceLevel", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.01f), 48, false},
        {"Lock", "", Anchor::Middle, 0, 0, 800, 420, Kind::Picture, "panel", Color(0.15f, 0.15f, 0.3f), 48, false},
        {"LockText", "Lock", Anchor::Top, 0, -130, 720, 120, Kind::Text, "ThisLevelIsLocking", Color::white(), 54},
        {"LockOk", "Lock", Anchor::Bottom, 0, 90, 320, 110, Kind::Button, "OK", Color(0.25f, 0.7f, 0.35f), 44},
    });
    auto& scroll = l["ScrollView"].AddComponent<ScrollRect>();
    scroll.content = &RectTransform::Of(l["Scroll"]);
    scroll.horizontal = false;
    scroll.movementType = ScrollMovement::Clamped;
    RectTransform::Of(l["Scroll"]).SetPivot({0.5f, 0.0f});
    RectTransform::Of(l["Scroll"]).SetAnchoredPosition({0.0f, 0.0f});
    Ref<TestScroll> follower(&scroller);
    scroll.onValueChanged.AddListener([follower](Vector2 value) {
        if (follower) follower->ListenerMethod(value);
    });
    map.Scroll = &RectTransform::Of(l["Scroll"]);
    // The total stars stand beside the title; the battle scene's own label gives way.
    for (auto& label : c.Star_Campaign)
        if (label) label->gameObject().SetActive(false);
    c.Star_Campaign = {&l.TextOf("Star_Campaign")};
    campaign.darkChoiceLevel = &l["darkChoiceLevel"];

    auto& taps = root.AddComponent<ChosenLvByRayCast>();
    taps.layerButton = 1u << kButtonLayer;
    taps.controller = &c;
    taps.Lock = &l["Lock"];
    l["Lock"].AddComponent<DontOpen>().chosen = &taps;

    Ref<FormCampaign> screen(&campaign);
    Ref<Done_GameController> controller(&c);
    Ref<GameObject> lock(&l["Lock"]);
    l.OnClick("BackButton", [screen] {
        if (screen) screen->Close();
    });
    l.OnClick("LockOk", [lock] {
        if (lock) lock->SetActive(false);
    });
    l.OnClick("BossButton", [controller, screen] {
        if (!controller || !controller->UIcontrol || !controller->UIcontrol->formBoss) return;
        // The boss screen takes the map's place; its own close brings the map back.
        if (screen) screen->FormBase::Close();
        controller->UIcontrol->formBoss->Open();
        controller->UIcontrol->formBoss->ShowAutoBossOnClickBoss();
    });
    l.OnClick("EndlessButton", [controller] {
        if (controller) controller->PressEndlessBtn();
    });
    TutorialBossScene::Build(world, c, canvas);
}

}  // namespace scene
