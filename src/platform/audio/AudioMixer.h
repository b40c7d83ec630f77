#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldModule.h"

namespace platform {

class AudioSource;

// What the world sounds like: it moves every playing source on by each frame's wall-clock
// time, keeps a record of the sounds started (what tests read), and, once a backend asks
// for output, mixes the samples for it to play.
class AudioMixer : public WorldModule {
public:
    struct Played {
        std::string clip;
        std::string source;  // the object's name
        double time = 0.0;   // unscaled seconds since the start
        float volume = 1.0f;  // as heard: source volume, one-shot scale and listener volume
        bool muted = false;
        bool oneShot = false;
    };
    static constexpr size_t kRecordLimit = 1024;

    // The record of started sounds: a ring of kRecordLimit records made with the mixer, whose
    // names keep their room as the ring turns, so a sound in battle allocates nothing.
    class Record {
    public:
        Record();
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        // Oldest first.
        const Played& operator[](size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
        const Played& front() const { return (*this)[0]; }
        const Played& back() const { return (*this)[count_ - 1]; }
        void clear() { head_ = count_ = 0; }
        // The slot for the next record; the oldest is forgotten once the ring is full.
        Played& Next();

    private:
        std::vector<Played> ring_;
        size_t head_ = 0, count_ = 0;
    };

    explicit AudioMixer(World& world);
    void Advance() override;
    void AppPause(bool paused) override { appPaused_ = paused; }

    float listenerVolume = 1.0f;
    bool listenerPaused = false;

    // Started sounds, oldest first; the oldest are forgotten past kRecordLimit.
    const Record& played() const { return played_; }
    int PlayCount(std::string_view clip) const;
    void ClearRecord() { played_.clear(); }

    // Output for a sound device: mono floats at AudioClip::kSampleRate.
    void EnableOutput(bool on) { output_ = on; }
    // Moves the samples mixed since the last call into `into` (cleared first).
    void TakeOutput(std::vector<float>& into);

private:
    friend class AudioSource;
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        double cursor = 0.0;
        float scale = 1.0f;
        bool oneShot = false;
    };
    void Started(AudioSource& source);
    void StartedOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float scale);
    void Stopped(AudioSource& source);
    void Remember(const AudioSource& source, const AudioClip& clip, float scale, bool oneShot);
    // Moves a voice on by `frames` samples, mixing into `mix` when given; false once it ends.
    bool Run(Voice& v, int frames, float* mix);

    std::vector<Voice> voices_;
    Record played_;
    std::vector<float> pending_;
    double owed_ = 0.0;  // fractional samples carried to the next frame
    bool output_ = false;
    bool appPaused_ = false;
};

}  // namespace platform
