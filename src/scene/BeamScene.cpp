/*
 * Builds the beam weapon's objects and stores them in the Shoot_Player5 that the controller
 * already holds. A tip object carries the beam logic and sound, a "bot" object on the gun marks
 * the other end, and two looks under the tip each stretch a line between the two. HitGlow is
 * separate and is called for each enemy template.
 */
#include "scene/BeamScene.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlLineRender.h"
#include "weapons/LightningDame.h"
#include "weapons/Shoot_Player5.h"

using namespace platform;

namespace scene {
namespace {

// The end ball's x scale grows 2.3 a level; its picture is drawn thin so that the ball stays
// about as wide as the line.
constexpr float kBallPictureWidth = 0.035f;
// Height goes on the ball and width on the picture inside it, so the ball's x scale can grow
// freely: at 2.3 the picture is 2.3 * 0.035, about 0.08 wide.
constexpr float kBallHeight = 0.6f;

struct Look {
    const char* name;
    const char* line;
    const char* ball;
};
// Order matters: Build puts entry 0 into the gun's Laze and entry 1 into Laze1.
constexpr Look kLooks[] = {
    {"Laze", "beam blue", "beam ball blue"},
    {"Laze1", "beam gold", "beam ball gold"},
};

// Returns the look switched off. Both looks share one tip and one bot.
GameObject& BeamLook(World& world, const Look& look, GameObject& tip, Transform& bot) {
    GameObject& o = Child(world, look.name, tip, false);
    GameObject& lineObject = Child(world, "line", o);
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.material = Material(look.line);
    line.SetPositionCount(2);
    line.sortingOrder = 42;
    auto& stretch = lineObject.AddComponent<ControlLineRender>();
    stretch.dau = &tip.transform();
    stretch.cuoi = &bot;
    stretch.line = &line;
    GameObject& ball = Child(world, "ball", o);
    ball.transform().SetLocalScale(Vector3(1.0f, kBallHeight, 1.0f));
    GameObject& picture = Child(world, "picture", ball);
    picture.transform().SetLocalScale(Vector3(kBallPictureWidth, 1.0f, 1.0f));
    picture.AddComponent<SpriteRenderer>(look.ball).sortingOrder = 43;
    return o;
}

}  // namespace

GameObject& HitGlow(World& world, GameObject& holder) {
    GameObject& glow = Child(world, "BeamGlow", holder, false);
    // Moving the glow to the front shifts the children already in `holder` back by one, so code
    // that finds them by index must count it.
    glow.transform().SetSiblingIndex(0);
    glow.AddComponent<SpriteRenderer>("beam hit glow").sortingOrder = 35;
    return glow;
}

void BeamScene::Build(World& world, Done_GameController& c) {
    Shoot_Player5* gun = c.game5.get();
    if (!gun) return;
    GameObject& bot = Child(world, "bot", gun->gameObject());

    // The tip is off until the weapon's first level.
    GameObject& root = Node(world, "Beam", nullptr);
    // The tip hangs on a root of its own, not on the gun, so it doesn't inherit the ship's
    // movement.
    GameObject& tip = Child(world, "danset", root, false);
    tip.SetTag("dan");
    auto& beam = tip.AddComponent<LightningDame>();
    beam.bot = &bot;
    beam.colliderMask = layers::kBeamStops;
    auto& sound = tip.AddComponent<AudioSource>("beam");
    sound.loop = true;
    sound.playOnAwake = false;
    beam.sound = &sound;
    GameObject& light = Child(world, "Light", gun->gameObject(), false);
    light.AddComponent<SpriteRenderer>("beam light").sortingOrder = 41;
    beam.Light = &light;

    gun->danset = &tip;
    gun->Laze = &BeamLook(world, kLooks[0], tip, bot.transform());
    gun->Laze1 = &BeamLook(world, kLooks[1], tip, bot.transform());
    gun->namePlayerPreftMoi = "mactype" + std::to_string(Shoot_Player5::kFighter);
}

}  // namespace scene
