/*
 * Keeps a list of sounding voices and moves them on by whole samples each frame. Started and
 * StartedOneShot add a voice and record it; Advance turns frame time into a sample count, runs the
 * voices and drops those that end. A source's main clip keeps its cursor and state in the
 * AudioSource, while a one-shot keeps its cursor in its voice, so several can overlap.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Room each record's names take up front; clip and object names are shorter than this.
constexpr size_t kNameRoom = 40;
}  // namespace

AudioMixer::Record::Record() : ring_(kRecordLimit) {
    for (Played& p : ring_) {
        p.clip.reserve(kNameRoom);
        p.source.reserve(kNameRoom);
    }
}

// Once full, the slot at head_ is both the oldest record and the next to reuse: record 1025 takes
// slot 0 and head_ becomes 1. The slot still holds its old values, so the caller must set every
// field.
AudioMixer::Played& AudioMixer::Record::Next() {
    if (count_ < ring_.size()) return ring_[(head_ + count_++) % ring_.size()];
    Played& oldest = ring_[head_];
    head_ = (head_ + 1) % ring_.size();
    return oldest;
}

AudioMixer::AudioMixer(World& world) : WorldModule(world) {
    voices_.reserve(64);  // a battle's sounds at once
}

int AudioMixer::PlayCount(std::string_view clip) const {
    int n = 0;
    for (size_t i = 0; i < played_.size(); ++i) n += played_[i].clip == clip ? 1 : 0;
    return n;
}

void AudioMixer::Remember(const AudioSource& s, const AudioClip& clip, float scale, bool oneShot) {
    Played& p = played_.Next();
    p.clip.assign(clip.name());
    p.source.assign(s.gameObject().name());
    p.time = world().clock().unscaledTime();
    p.volume = s.volume * scale * listenerVolume;
    p.muted = s.mute;
    p.oneShot = oneShot;
}

// The source must have a clip, since s.clip is dereferenced here.
void AudioMixer::Started(AudioSource& s) {
    // A restart replaces the source's running clip; its one-shots go on.
    std::erase_if(voices_, [&](const Voice& v) { return !v.oneShot && v.source.get() == &s; });
    voices_.push_back({Ref<AudioSource>(s), s.clip, 0.0, 1.0f, false});
    Remember(s, *s.clip, 1.0f, false);
}

void AudioMixer::StartedOneShot(AudioSource& s, std::shared_ptr<const AudioClip> clip, float scale) {
    // Must come before the move below, which leaves clip empty.
    Remember(s, *clip, scale, true);
    voices_.push_back({Ref<AudioSource>(s), std::move(clip), 0.0, scale, true});
}

void AudioMixer::Stopped(AudioSource& s) {
    // Takes the source's one-shots too, unlike a restart.
    std::erase_if(voices_, [&](const Voice& v) { return v.source.get() == &s; });
}

bool AudioMixer::Run(Voice& v, int frames, float* mix) {
    AudioSource* s = v.source.get();
    // An empty clip has to end here: with a length of 0 the fmod for looping would give NaN.
    if (!s || !v.clip || v.clip->samples().empty()) return false;
    if (!v.oneShot && s->state_ == AudioSource::State::Stopped) return false;
    // A paused voice stays in the list with its cursor unmoved.
    if (!v.oneShot && s->state_ == AudioSource::State::Paused) return true;

    const auto& samples = v.clip->samples();
    const double length = static_cast<double>(samples.size());
    const double step = s->pitch > 0.0f ? s->pitch : 1.0f;
    const bool looping = !v.oneShot && s->loop;
    const float gain = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f) * v.scale * listenerVolume;
    double cursor = v.oneShot ? v.cursor : s->cursor_;
    bool alive = true;
    if (mix && gain > 0.0f) {
        for (int i = 0; i < frames; ++i) {
            if (cursor >= length) {
                if (!looping) {
                    alive = false;
                    break;
                }
                // Keeps the overshoot so that loops stay in time: with a length of 100, a cursor
                // of 101.5 goes on from 1.5.
                cursor = std::fmod(cursor, length);
            }
            mix[i] += samples[static_cast<size_t>(cursor)] * gain;
            cursor += step;
        }
    } else {
        // Muted or unmixed sounds still move on, so they end on time and are in the right place
        // when heard again.
        cursor += step * frames;
    }
    if (cursor >= length) {
        if (looping) cursor = std::fmod(cursor, length);
        else alive = false;
    }
    if (v.oneShot) {
        v.cursor = cursor;
    } else {
        s->cursor_ = cursor;
        if (!alive) {
            s->state_ = AudioSource::State::Stopped;
            s->cursor_ = 0.0;
        }
    }
    return alive;
}

void AudioMixer::Advance() {
    // Leaves before time is added to owed_, so a pause is not caught up afterwards.
    if (appPaused_ || listenerPaused) return;
    // At 60 fps a frame owes 367.5 samples: 367 are run and the half is carried, making 368 the
    // next time.
    owed_ += world().clock().unscaledDeltaTime() * AudioClip::kSampleRate;
    int frames = static_cast<int>(owed_);
    owed_ -= frames;
    if (frames <= 0) return;

    float* mix = nullptr;
    if (output_) {
        size_t at = pending_.size();
        pending_.resize(at + static_cast<size_t>(frames), 0.0f);
        // Taken after the resize, which may move the buffer.
        mix = pending_.data() + at;
    }
    std::erase_if(voices_, [&](Voice& v) { return !Run(v, frames, mix); });
    if (mix) {
        // Clamps only once all voices are added, since clamping earlier would change the sum.
        for (int i = 0; i < frames; ++i) mix[i] = std::clamp(mix[i], -1.0f, 1.0f);
    }
}

void AudioMixer::TakeOutput(std::vector<float>& into) {
    into.clear();
    // The swap hands over the samples without copying and leaves the caller's emptied buffer for
    // the next mix.
    into.swap(pending_);
}

}  // namespace platform
