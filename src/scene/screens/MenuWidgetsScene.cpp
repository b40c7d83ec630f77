#include "scene/screens/MenuWidgetsScene.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormMenuHome.h"
#include "screens/FormNotification.h"
#include "screens/Controler_Chicken_home.h"
#include "screens/Open_or_close.h"
#include "screens/RandomSkeleton.h"
#include "screens/Scale_Animation.h"
#include "screens/SetPositionscreenRatio.h"
#include "screens/SetScaleByScrean.h"
#include "screens/TransfomerMainMenu.h"
#include "screens/controlTweenButton.h"
#include "screens/duongnoi.h"
#include "screens/gate.h"
#include "screens/rostation_quacau.h"

using namespace platform;

namespace scene {

namespace {

// The running lights: a row of dots above the play button.
constexpr int kDots = 12;
constexpr float kDotSpacing = 50.0f;
constexpr float kDotSize = 22.0f;
constexpr float kDotsY = 85.0f;  // above the play button's top edge, from the screen's middle

constexpr int kUnderPopups = -1;

// The planet left of the play button, in world units on a 9:16 screen.
constexpr float kPlanetX = -2.0f;

// A menu creature: its look, its five animations with their lengths and the event that
// ends each of the first four, and its two skins.
struct CreatureRow {
    const char* name;
    const char* sprite;
    const char* anims[5];
    float lengths[5];
    const char* skins[2];
    Color tints[2];
};
constexpr CreatureRow kCreatures[] = {
    {"menu_chicken", "chicken red", {"fly_in", "look", "peck", "flap", "idle"}, {1.2f, 0.8f, 0.6f, 0.7f, 1.0f},
     {"red", "gold"}, {Color(1.0f, 0.75f, 0.75f), Color(1.0f, 0.9f, 0.4f)}},
    {"menu_ufo", "ufo chicken", {"arrive", "scan", "wobble", "beam", "hover"}, {1.0f, 0.9f, 0.5f, 0.8f, 1.2f},
     {"green", "violet"}, {Color(0.7f, 1.0f, 0.7f), Color(0.85f, 0.7f, 1.0f)}},
};

std::shared_ptr<const SkeletonData> CreatureData(const CreatureRow& row) {
    auto data = std::make_shared<SkeletonData>();
    data->name = row.name;
    data->sprite = row.sprite;
    data->size = Vector2(1.8f, 1.8f);
    for (int k = 0; k < 5; ++k) {
        AnimationData anim{row.anims[k], row.lengths[k], {}, AnimationPose::Idle};
        // Each of the first four hands over just before its end.
        if (k < 4) anim.events = {{std::string("end_") + row.anims[k], row.lengths[k] * 0.9f}};
        data->animations.push_back(anim);
    }
    for (int s = 0; s < 2; ++s) data->skins.push_back({row.skins[s], row.tints[s]});
    data->bones = {{"root", "", Vector2()}};
    return data;
}

EachSpinMenu Spin(const CreatureRow& row) {
    EachSpinMenu spin;
    spin.type_enemy = CreatureData(row);
    for (const char* anim : row.anims) spin.idle.emplace_back(anim);
    for (int k = 0; k < 4; ++k) spin.event0.push_back(std::string("end_") + row.anims[k]);
    for (const char* skin : row.skins) spin.Skin.emplace_back(skin);
    return spin;
}

// The raid boss beside its button: idle, and a flinch when the button is pressed.
std::shared_ptr<const SkeletonData> RaidBossData() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "menu_raid_boss";
    data->sprite = "boss 0";
    data->size = Vector2(1.2f, 1.2f);
    data->animations = {{"binhthuong", 1.5f, {}, AnimationPose::Idle}, {"trung_dan", 0.6f, {}, AnimationPose::Attack}};
    data->bones = {{"root", "", Vector2()}};
    return data;
}

GameObject* Named(GameObject& root, const char* name) {
    Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

void Dots(World& world, GameObject& home) {
    const Layout l = BuildLayout(world, home, {
        {"Dots", "", Anchor::Middle, 0, kDotsY, kDotSpacing * kDots, 40, Kind::Panel},
    });
    GameObject& row = l["Dots"];
    for (int i = 0; i < kDots; ++i) {
        GameObject& dot = Child(world, "Dot" + std::to_string(i), row);
        RectTransform& r = RectTransform::Of(dot);
        r.SetSizeDelta({kDotSize, kDotSize});
        r.SetAnchoredPosition({(static_cast<float>(i) - (kDots - 1) * 0.5f) * kDotSpacing, 0.0f});
        auto& image = dot.AddComponent<Image>();
        image.sprite = "glow dot";
        image.SetColor(Color(1.0f, 1.0f, 225.0f / 255.0f, duongnoi::kDark / 255.0f));
        image.raycastTarget = false;
    }
    // Added once its dots are there: it counts them at its creation.
    auto& light = row.AddComponent<duongnoi>();
    // The light runs whenever home is shown; hidden, it lights nothing.
    light.lunglinh();
}

void Creature(World& world, GameObject& home) {
    const Layout l = BuildLayout(world, home, {
        {"MenuCreature", "", Anchor::Middle, 420, -200, 200, 200, Kind::Panel, "", Color::white(), 48, false},
    });
    GameObject& o = l["MenuCreature"];
    auto& figure = o.AddComponent<SkeletonGraphic>();
    auto& creature = o.AddComponent<RandomSkeleton>();
    for (const CreatureRow& row : kCreatures) creature.AllSpin.push_back(Spin(row));
    // Something to stand on screen for the frame before the first pick.
    figure.skeletonData = creature.AllSpin[0].type_enemy;
    figure.startingAnimation = creature.AllSpin[0].idle[4];
    figure.startingLoop = true;
    // Figures draw apart from the canvas: below its order they stay under the popups over home.
    figure.sortingOrder = kUnderPopups;
    o.SetActive(true);
}

void Scenery(World& world, GameObject& home) {
    GameObject& scenery = world.CreateObject("HomeScenery");
    scenery.SetActive(false);
    GameObject& chicken = Child(world, "ChickenHome", scenery);
    chicken.transform().SetLocalScale(Vector3(0.45f, 0.45f, 0.45f));
    chicken.AddComponent<SpriteRenderer>("chicken white").sortingOrder = 2;
    chicken.AddComponent<Controler_Chicken_home>().y = -0.7f;
    GameObject& planet = Child(world, "Planet", scenery);
    planet.transform().SetPosition(Vector3(kPlanetX, -0.6f, 0.0f));
    planet.transform().SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
    planet.AddComponent<SpriteRenderer>("globe bubble blue").sortingOrder = 1;
    planet.AddComponent<rostation_quacau>();
    // On a narrower view of the world the planet keeps its place from the side and its size
    // on screen.
    planet.AddComponent<SetPositionscreenRatio>().defaultPosition = kPlanetX;
    planet.AddComponent<SetScaleByScrean>();
    // Home may already be shown: the companion is set before it arrives.
    Open_or_close follow;
    follow.another = &scenery;
    home.AddComponent<Open_or_close>(follow);
}

void LikeWiggle(World& world, GameObject& home) {
    GameObject* like = Named(home, "LikeButton");
    GameObject* badge = like ? Named(*like, "ImageOflike") : nullptr;
    if (!badge) return;
    // The wiggle bounces about its own rest place, so the badge sits at the middle of a holder.
    const Layout l = BuildLayout(world, *like, {
        {"LikeBadge", "", Anchor::Top, 130, -5, 50, 50, Kind::Panel},
    });
    badge->transform().SetParent(&l["LikeBadge"].transform(), false);
    RectTransform::Of(*badge).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectTransform::Of(*badge).SetAnchoredPosition({0.0f, 0.0f});
    badge->transform().SetLocalPosition(Vector3::zero());
    badge->AddComponent<controlTweenButton>();
}

void ArrivingButtons(GameObject& home) {
    TransfomerMainMenu reveal;
    for (const char* name : {"LikeButton", "CommunityButton"}) reveal.btn.emplace_back(Named(home, name));
    home.AddComponent<TransfomerMainMenu>(reveal);
}

void RaidBoss(World& world, GameObject& home) {
    GameObject* button = Named(home, "DailyRaidBoss");
    if (!button) return;
    const Layout l = BuildLayout(world, *button, {
        {"RaidBossFigure", "", Anchor::Middle, -345, 0, 110, 110, Kind::Panel, "", Color::white(), 48, false},
    });
    GameObject& figure = l["RaidBossFigure"];
    auto& look = figure.AddComponent<SkeletonGraphic>();
    look.skeletonData = RaidBossData();
    look.sortingOrder = kUnderPopups;
    auto& flinch = figure.AddComponent<gate>();
    flinch.binhthuong = "binhthuong";
    flinch.trung_dan = "trung_dan";
    figure.SetActive(true);
    Ref<gate> boss(&flinch);
    if (auto* b = button->GetComponent<Button>())
        b->onClick.AddListener([boss] {
            if (boss && boss->isActiveAndEnabled()) boss->Busy();
        });
}

}  // namespace

void MenuWidgetsScene::Build(World& world, Done_GameController& c, GameObject& /*canvas*/) {
    if (c.formNotification) {
        if (GameObject* toast = Named(c.formNotification->gameObject(), "ToastPanel"))
            toast->AddComponent<Scale_Animation>();
    }
    if (!c.formMenuHome) return;
    GameObject& home = c.formMenuHome->gameObject();
    Dots(world, home);
    Creature(world, home);
    Scenery(world, home);
    LikeWiggle(world, home);
    ArrivingButtons(home);
    RaidBoss(world, home);
}

}  // namespace scene
