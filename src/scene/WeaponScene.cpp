#include "scene/WeaponScene.h"
#include "scene/GunScene.h"
#include "scene/MissileScene.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"
#include "scene/ShotTemplates.h"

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
constexpr int kSparks = 64;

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

GameObject& Spark(World& world, Transform& box, const std::string& sprite) { return HitSpark(world, box, sprite, kSparks); }

// The default gun's shot.
GameObject& DefaultShot(World& world, Transform& box, GameObject& spark, GameObject& skinSpark) {
    ShotLook look;
    look.name = "BulletPlayer1_1";
    look.sprite = "bullet red";
    look.skinSprite = "bullet gold";
    look.trail = "trail red";
    look.skinTrail = "trail gold";
    look.fighter = 0;
    GameObject& o = PlayerShot(world, box, look, &spark, &skinSpark);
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
    GunScene::Build(world, c, box);
    MissileScene::Build(world, c, box);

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
