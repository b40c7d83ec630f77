/*
 * Builds the objects the wave flow reaches through the controller: the player's shot container,
 * the bomb with its blast, two sounds and a wave label. They hang under one "WaveFlow" root,
 * except the label, which joins the battle display.
 */
#include "scene/WaveFlowScene.h"
#include "scene/SceneParts.h"
#include "scene/PhysicsLayers.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "screens/FormParameterCampaign.h"
#include "weapons/AtomBoom.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace scene {
namespace {

// The bomb's blast: a strong short shake, and its picture for a moment.
constexpr float kBombShake = 0.6f;
// Equal to the picture's time below, but set separately: one goes to the bomb, the other to the
// blast.
constexpr float kBombShakeSeconds = 0.8f;
constexpr float kBlastSeconds = 0.8f;

}  // namespace

void WaveFlowScene::Build(World& world, Done_GameController& c) {
    GameObject& root = Node(world, "WaveFlow", nullptr);
    c.ParentOfBuletPlayer = &Node(world, "ParentOfBuletPlayer", &root.transform()).transform();

    // Built inactive under the root, not in the shot container.
    GameObject& bomb = Node(world, "AtomBoom", &root.transform(), false);
    bomb.AddComponent<SpriteRenderer>("atom bomb");
    auto& blast = bomb.AddComponent<AtomBoom>();
    // Three separate one-layer masks keep enemies, their bullets and pattern bullets apart.
    blast.colliderMask = layers::Bit(layers::kEnemy);
    blast.dandich = layers::Bit(layers::kEnemyBullet);
    blast.PatternBullet = layers::Bit(layers::kPatternBullet);
    blast.sucmanh = kBombShake;
    blast.thoigian = kBombShakeSeconds;
    GameObject& effect = Node(world, "AtomBlast", &root.transform(), false);
    effect.AddComponent<SpriteRenderer>("atom blast").sortingOrder = 70;
    // The lifetime sits on the blast, not on the bomb, which only points to it.
    effect.AddComponent<DestroyAfterTime>().OldTimeToLive = kBlastSeconds;
    blast.hieuungvacham = &effect;
    c.atomBoom = &bomb;

    GameObject& sounds = Node(world, "WaveFlowSounds", &root.transform());
    c.fly = &Node(world, "fly", &sounds.transform()).AddComponent<AudioSource>("fly");
    c.nosieumanh = &Node(world, "nosieumanh", &sounds.transform()).AddComponent<AudioSource>("nosieumanh");

    // With no display set on the controller yet, the label is skipped, so the display must be
    // assigned before this runs.
    if (FormParameterCampaign* display = c.formParameterCampaign.get())
        display->txtWave = &Node(world, "txtWave", &display->transform()).AddComponent<Text>();
}

}  // namespace scene
