/*
 * Forwards to the current world's AudioMixer, which holds the volume and the pause flag. Listeners
 * have no state of their own here, so those in one world share both values.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/core/World.h"

namespace platform {

float AudioListener::volume() { return World::Current().Module<AudioMixer>().listenerVolume; }
void AudioListener::SetVolume(float v) {
    World::Current().Module<AudioMixer>().listenerVolume = std::clamp(v, 0.0f, 1.0f);
}
bool AudioListener::pause() { return World::Current().Module<AudioMixer>().listenerPaused; }
void AudioListener::SetPause(bool paused) { World::Current().Module<AudioMixer>().listenerPaused = paused; }

}  // namespace platform
