#include "scene/WeaponScene.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "progression/FormTranformer.h"
#include "progression/SetSkin.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/UIcontroler.h"
#include "weapons/Move.h"
#include "weapons/Move_type0.h"
#include "weapons/ReciclePartical.h"
#include "weapons/ShootPlayer3_1.h"
#include "weapons/Shoot_Player1_1.h"
#include "weapons/Shoot_Player2.h"
#include "weapons/Shoot_Player3.h"
#include "weapons/Shoot_Player5.h"
#include "weapons/Shoot_Player6.h"
#include "weapons/Shoot_Player7.h"
#include "weapons/damecuadan.h"

using namespace platform;

namespace scene {
namespace {

// The battle camera shows 5 units above and below the centre.
constexpr float kViewHalfHeight = 5.0f;
// How far beyond the view's edges a shot is taken back, so it has left the screen whole.
constexpr float kRemoverMargin = 0.5f;
constexpr float kRemoverThickness = 1.0f;

// Pool sizes: a capped gun's shots in flight with room to spare, and their sparks.
constexpr int kShots = 150;
constexpr int kSparks = 40;

// Damage factor of each fighter's shots, until the remote configuration sends its own.
constexpr std::array<float, Done_GameController::kFighters> kDamageFactors = {0.7f,  0.7f,  0.98f, 0.805f,
                                                                             1.0f,  1.799f, 1.0f};

// Transformer bonuses: percent once bought, and per level.
constexpr int kTransformerUnlockBonus = 20;
constexpr int kTransformerLevelBonus = 5;

// Where each fighter type's weapon sits on the ship: guns at the nose, missiles lower down.
constexpr std::array<float, Done_GameController::kFighters> kMountHeight = {0.55f, 0.55f, 0.55f, 0.3f,
                                                                            0.6f,  0.55f, 0.55f};

// The default gun: ten volleys a second of slightly accelerating shots.
struct GunTuning {
    float fireRate, speed, heSoGiaToc, ScaleBandau, scale, heSoTangScale;
};
constexpr GunTuning kDefaultGun = {0.1f, 14.0f, 2.0f, 1.0f, 0.6f, 0.0f};

GameObject& Spark(World& world, Transform& box, const std::string& sprite) {
    GameObject& o = Node(world, sprite, &box, false);
    o.AddComponent<SpriteRenderer>(sprite).sortingOrder = 60;
    o.AddComponent<ReciclePartical>().timeToRecylce = 0.2f;
    Pool(o, kSparks);
    return o;
}

// The default gun's shot: a flying sprite with a trail, a head-to-tail hit segment, the skin's
// look and a small trigger that the screen-edge remover catches.
GameObject& DefaultShot(World& world, Transform& box, GameObject& spark, GameObject& skinSpark) {
    GameObject& o = Node(world, "BulletPlayer1_1", &box, false);
    o.SetTag("dan");
    o.SetLayer(layers::kPlayerShot);
    o.AddComponent<SpriteRenderer>("bullet red").sortingOrder = 40;
    auto& catcher = o.AddComponent<CircleCollider2D>();
    catcher.SetRadius(0.05f);
    catcher.SetTrigger(true);

    o.AddComponent<Move>().isNewTypeBulet = true;
    auto& hit = o.AddComponent<Move_type0>();
    hit.colliderMask = layers::kShotTargets;
    hit.Sothutudan = 0;
    hit.dame = 1.0f;
    hit.hieuungvacham = &spark;
    hit.hieungmoi = &skinSpark;
    // The segment covers more than a frame's flight, so no enemy slips between two casts.
    GameObject& head = Node(world, "dau", &o.transform());
    head.transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
    GameObject& tail = Node(world, "cuoi", &o.transform());
    tail.transform().SetLocalPosition(Vector3(0.0f, -0.2f, 0.0f));
    hit.dau = &head.transform();
    hit.cuoi = &tail.transform();

    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.08f;
    trail.startWidth = 0.12f;
    trail.material = Material("trail red");

    auto& skin = o.AddComponent<SetSkin>();
    skin.loaimaybay = 0;
    skin.namePlayerPreftMoi = "mactype0";
    skin.isSetDame = true;
    skin.heSoDameSkin = 1.2f;
    skin.isTrai = true;
    skin.vang = Material("trail red");
    skin.xanh = Material("trail gold");
    skin.isdan = true;
    skin.anhmacdinh = "bullet red";
    skin.anhskin = "bullet gold";

    o.AddComponent<damecuadan>();
    Pool(o, kShots);
    return o;
}

// Four trigger bars just outside the view, tagged "Destroy".
void ShotRemover(World& world, Transform& parent) {
    const float halfHeight = kViewHalfHeight;
    const float halfWidth = halfHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float reachY = halfHeight + kRemoverMargin + kRemoverThickness / 2.0f;
    const float reachX = halfWidth + kRemoverMargin + kRemoverThickness / 2.0f;
    const float spanX = 2.0f * (reachX + kRemoverThickness);
    const float spanY = 2.0f * (reachY + kRemoverThickness);
    struct Bar {
        const char* name;
        Vector2 at, size;
    };
    GameObject& remover = Node(world, "ShotRemover", &parent);
    for (const Bar& bar : {Bar{"Top", {0.0f, reachY}, {spanX, kRemoverThickness}},
                           Bar{"Bottom", {0.0f, -reachY}, {spanX, kRemoverThickness}},
                           Bar{"Left", {-reachX, 0.0f}, {kRemoverThickness, spanY}},
                           Bar{"Right", {reachX, 0.0f}, {kRemoverThickness, spanY}}}) {
        GameObject& o = Node(world, bar.name, &remover.transform());
        o.SetTag("Destroy");
        o.SetLayer(layers::kShotRemover);
        o.transform().SetPosition(Vector3(bar.at.x, bar.at.y, 0.0f));
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(bar.size);
        box.SetTrigger(true);
    }
}

// Shots meet only the remover: their hits are line casts, and hundreds of them in flight
// must not make contacts with anything else.
void ShotLayers() {
    for (int layer = 0; layer < 32; ++layer) {
        Physics2D::IgnoreLayerCollision(layers::kPlayerShot, layer, layer != layers::kShotRemover);
        Physics2D::IgnoreLayerCollision(layers::kShotRemover, layer, layer != layers::kPlayerShot);
    }
}

}  // namespace

void WeaponScene::Build(World& world, Done_GameController& c) {
    GameObject& root = Node(world, "WeaponObjects", nullptr);
    Transform& box = Node(world, "WeaponTemplates", &root.transform()).transform();
    ShotLayers();
    ShotRemover(world, root.transform());

    if (watchtoEarnCoins* tunables = c.watchToEarnCoin.get())
        std::copy(kDamageFactors.begin(), kDamageFactors.end(), tunables->hesodame.begin());
    if (UIcontroler* ui = c.UIcontrol.get(); ui && !ui->formTranformer) {
        Transform* canvas = ui->transform().parent();
        auto& transformers = Node(world, "FormTranformer", canvas, false).AddComponent<FormTranformer>();
        for (auto& info : transformers.infoTranforms) {
            info.dameIncreaseAfterUnlock = kTransformerUnlockBonus;
            info.dameIncreeseEachCardUpgrade = kTransformerLevelBonus;
        }
        ui->formTranformer = &transformers;
    }

    // The seven weapons on the ship.
    const std::array<Component*, Done_GameController::kFighters> mounts = {
        c.game1_1.get(), c.game2.get(), c.game3.get(), c.game3_1.get(), c.game5.get(), c.game6.get(), c.game7.get()};
    for (int i = 0; i < Done_GameController::kFighters; ++i)
        if (mounts[i]) mounts[i]->transform().SetLocalPosition(Vector3(0.0f, kMountHeight[i], 0.0f));

    Shoot_Player1_1* gun = c.game1_1.get();
    if (!gun) return;
    GameObject& spark = Spark(world, box, "hit spark red");
    GameObject& skinSpark = Spark(world, box, "hit spark gold");
    gun->bullet = &DefaultShot(world, box, spark, skinSpark);
    gun->parent = c.ParentOfBuletPlayer;
    gun->sound = Sound(world, "shoot", gun->gameObject());
    GameObject& flash = Child(world, "loesang", gun->gameObject(), false);
    flash.AddComponent<SpriteRenderer>("muzzle flash").sortingOrder = 45;
    gun->loesang = &flash;
    gun->fireRate = kDefaultGun.fireRate;
    gun->speed = kDefaultGun.speed;
    gun->heSoGiaToc = kDefaultGun.heSoGiaToc;
    gun->ScaleBandau = kDefaultGun.ScaleBandau;
    gun->scale = kDefaultGun.scale;
    gun->heSoTangScale = kDefaultGun.heSoTangScale;
}

}  // namespace scene
