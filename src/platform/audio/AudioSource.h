#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

// Plays a clip on its object. Play starts the clip from the beginning, or resumes it where
// Pause left it; a muted source plays on silently. Sound follows the wall clock, not the
// game clock, and a source stops when its object goes inactive.
class AudioSource final : public Behaviour<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;

    AudioSource() = default;
    explicit AudioSource(const std::string& clipName) : clip(AudioClip::Named(clipName)) {}
    void SetClip(const std::string& name) { clip = AudioClip::Named(name); }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Plays `oneShot` over whatever the source plays, with the source's volume and mute.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float time() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class AudioMixer;
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    double cursor_ = 0.0;  // in samples
};

}  // namespace platform
