#pragma once

#include "platform/core/Component.h"

namespace platform {

// The ears of the scene, usually on the main camera; its volume scales every sound.
class AudioListener final : public Behaviour<AudioListener> {
public:
    static float volume();
    static void SetVolume(float volume);
    // While paused, nothing is heard and no source moves on.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace platform
