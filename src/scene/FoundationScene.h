#pragma once

namespace platform {
class World;
}

class ObjectPool;
class PopupPaper;
class LocalizationManager;
class SoundAndMusicController;
class CameraShake;

namespace scene {

// The foundation's authored objects, for the builders of later subsystems to wire into.
struct FoundationObjects {
    // Builds its start-up pools at its first frame, so builders that run after this one append
    // their templates to `startupPools` during the scene build.
    ObjectPool* pool = nullptr;
    LocalizationManager* localization = nullptr;
    PopupPaper* popupPaper = nullptr;
    // Sound effect sources go under `sound`, music under `music`, one source per child.
    SoundAndMusicController* soundSettings = nullptr;
    CameraShake* cameraShake = nullptr;
};

// The pool, the language manager and the text table, the sound settings with their two groups,
// the main camera and the scrolling backgrounds.
FoundationObjects BuildFoundationScene(platform::World& world);

}  // namespace scene
