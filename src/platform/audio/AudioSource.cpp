/*
 * Keeps the play state and the cursor of one source and tells the world's AudioMixer when a clip
 * or a one-shot begins or stops. Pausing and resuming change the state alone, so the cursor stays
 * where it was and the mixer gets no call. Activation may start the clip by itself, and
 * deactivation goes through Stop.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on ", gameObject().name(), " is not active; Play ignored");
        return;
    }
    if (!clip) return;
    // Resuming returns before the cursor is reset. Play on a source already playing falls through
    // instead and starts over from sample 0.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    cursor_ = 0.0;
    state_ = State::Playing;
    world().Module<AudioMixer>().Started(*this);
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    cursor_ = 0.0;
    // The lookup may find no mixer; the source's own state is already reset by then.
    if (auto* mixer = world().FindModule<AudioMixer>()) mixer->Stopped(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on ", gameObject().name(), " is not active; PlayOneShot ignored");
        return;
    }
    if (!oneShot) return;
    world().Module<AudioMixer>().StartedOneShot(*this, std::move(oneShot), volumeScale);
}

float AudioSource::time() const { return static_cast<float>(cursor_ / AudioClip::kSampleRate); }

void AudioSource::OnActivate() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

}  // namespace platform
