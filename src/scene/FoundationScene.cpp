/*
 * Creates the objects that the rest of the scene builds on: pool, language manager, popup texts,
 * sound groups, camera, menu backdrop and battle backgrounds. Most are plain World objects with a
 * component added and a few fields set, and the ones later builders need are returned in
 * FoundationObjects. Objects that refer to each other are created first and linked afterwards, as
 * with the sound groups and the backdrop handed to the camera shake.
 */
#include "scene/FoundationScene.h"

#include <string>

#include "foundation/CameraController.h"
#include "foundation/CameraShake.h"
#include "foundation/ControlBgrInGame.h"
#include "foundation/LocalizationManager.h"
#include "foundation/NewMoveBackGround.h"
#include "foundation/ObjectPool.h"
#include "foundation/PopupPaper.h"
#include "foundation/SetCloud.h"
#include "foundation/SoundAndMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace scene {

namespace {

// One row of the tables below. Rows are filled by position, so the field order must match them.
struct AuthoredSource {
    const char* clip;
    float designVolume;
    bool loop;
};

// The menu and battle music, and the effects every screen shares. Later subsystems add their
// own sources to the groups.
constexpr AuthoredSource kMusic[] = {
    {"music_menu", 0.6f, true},
    {"music_battle", 0.7f, true},
    {"music_boss", 0.7f, true},
};
constexpr AuthoredSource kSounds[] = {
    {"click", 1.0f, false},
    {"explosion", 0.8f, false},
    {"coin", 0.9f, false},
    {"gem", 0.9f, false},
    {"power_up", 0.9f, false},
};

// Makes one child per row, named after its clip, so a clip can be found in its group by name. The
// count is passed separately because the array arrives as a bare pointer.
void AddSources(World& world, Transform& group, const AuthoredSource* sources, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        GameObject& child = world.CreateObject(sources[i].clip, &group);
        AudioSource& source = child.AddComponent<AudioSource>(sources[i].clip);
        source.volume = sources[i].designVolume;
        source.loop = sources[i].loop;
    }
}

// Two stacked tiles of one battle background that scroll down and wrap for ever.
GameObject& BattleBackground(World& world, Transform& parent, const std::string& sprite) {
    GameObject& group = world.CreateObject(sprite, &parent);
    for (int i = 0; i < 2; ++i) {
        GameObject& tile = world.CreateObject(sprite + " tile " + std::to_string(i), &group.transform());
        // Tile 0 sits at y = 0 and tile 1 one kTileHeight above it, so the second starts where the
        // first ends. Both get the same speed below, which keeps them from drifting apart.
        tile.transform().SetPosition(Vector3(0.0f, NewMoveBackGround::kTileHeight * static_cast<float>(i), 5.0f));
        SpriteRenderer& renderer = tile.AddComponent<SpriteRenderer>(sprite);
        // The sorting orders form a stack: menu backdrop -200, battle tiles -100, clouds -90. A
        // new layer needs a value that fits between its neighbours.
        renderer.sortingOrder = -100;
        NewMoveBackGround& mover = tile.AddComponent<NewMoveBackGround>();
        mover.speedy = 1.5f;
    }
    // The three backgrounds occupy the same place, so each starts inactive and waits to be chosen.
    group.SetActive(false);
    return group;
}

}  // namespace

FoundationObjects BuildFoundationScene(World& world) {
    FoundationObjects made;

    GameObject& poolObject = world.CreateObject("ObjectPool");
    // Templates registered later are copied at their first use or the pool's next frame, so
    // the order of the builders' steps cannot hand out stale copies.
    made.pool = &poolObject.AddComponent<ObjectPool>();

    GameObject& languages = world.CreateObject("LocalizationManager");
    made.localization = &languages.AddComponent<LocalizationManager>();
    made.localization->fontBig = "DejaVuSans";
    made.localization->fontSmall = "DejaVuSans";

    GameObject& texts = world.CreateObject("PopupPaper");
    made.popupPaper = &texts.AddComponent<PopupPaper>();

    GameObject& soundObject = world.CreateObject("SoundAndMusicController");
    GameObject& music = world.CreateObject("music", &soundObject.transform());
    GameObject& sound = world.CreateObject("sound", &soundObject.transform());
    AddSources(world, music.transform(), kMusic, std::size(kMusic));
    AddSources(world, sound.transform(), kSounds, std::size(kSounds));
    made.soundSettings = &soundObject.AddComponent<SoundAndMusicController>();
    // The groups are linked only after the component has been added, so it cannot count on them
    // while it is being added.
    made.soundSettings->music = &music;
    made.soundSettings->sound = &sound;

    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    cameraObject.AddComponent<Camera>().orthographicSize = 5.0f;

    // The menus' backdrop, stretched over the whole view on any screen shape.
    GameObject& backdrop = world.CreateObject("MenuBackground");
    backdrop.transform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    SpriteRenderer& backdropSprite = backdrop.AddComponent<SpriteRenderer>("menu_background_space");
    backdropSprite.sortingOrder = -200;

    made.cameraShake = &cameraObject.AddComponent<CameraShake>();
    // The shake component keeps a reference to the backdrop's renderer, which is why the backdrop
    // is created before this point.
    made.cameraShake->lstSprSize.emplace_back(&backdropSprite);
    cameraObject.AddComponent<CameraController>();

    // Shown by the battle: one of three backgrounds at random, with drifting clouds over it.
    GameObject& battle = world.CreateObject("BattleBackground");
    // Switched off before anything is added, so the chooser, backgrounds and clouds are all built
    // under an inactive parent.
    battle.SetActive(false);
    ControlBgrInGame& chooser = battle.AddComponent<ControlBgrInGame>();
    chooser.bgr[0] = &BattleBackground(world, battle.transform(), "background_space_blue");
    chooser.bgr[1] = &BattleBackground(world, battle.transform(), "background_space_purple");
    chooser.bgr[2] = &BattleBackground(world, battle.transform(), "background_space_red");
    for (int i = 0; i < 2; ++i) {
        GameObject& cloud = world.CreateObject("cloud " + std::to_string(i), &battle.transform());
        // Cloud 0 starts at (-1.5, 4) and cloud 1 at (1.8, 4 + 6 = 10), so they sit on opposite
        // sides and do not arrive together. Their z of 4 is nearer the camera at -10 than the
        // tiles' 5.
        cloud.transform().SetPosition(Vector3(i == 0 ? -1.5f : 1.8f, 4.0f + 6.0f * static_cast<float>(i), 4.0f));
        cloud.AddComponent<SpriteRenderer>("cloud_white").sortingOrder = -90;
        NewMoveBackGround& mover = cloud.AddComponent<NewMoveBackGround>();
        // Faster than the tiles' 1.5, so the clouds slide over the background instead of looking
        // fixed to it.
        mover.speedy = 2.5f;
        mover.isCloud = true;
        cloud.AddComponent<SetCloud>();
    }
    return made;
}

}  // namespace scene
