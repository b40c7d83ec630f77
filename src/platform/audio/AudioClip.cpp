/*
 * Makes a clip's samples from its name alone. Named looks in a cache by exact name; on a miss,
 * Make lowercases and hashes the name and tries lists of words in order, the first match choosing
 * the recipe. A recipe layers tones and noise in a Synth, then takes the clamped buffer out. The
 * hash steers the melody, the noise or the fallback pitch, so a name gives the same sound on every
 * run.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace platform {

namespace {

constexpr float kTau = 6.28318530718f;

// The 32-bit FNV-1a hash. Unlike std::hash, its result does not depend on the standard library.
// The cast to uint8_t stops bytes above 127 from being sign-extended.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// A small writer of notes: each adds into the buffer with an attack and a decay.
class Synth {
public:
    // Fixes the length of the buffer: 0.25 s gives 5512 samples. Later notes do not extend it;
    // what runs past the end is cut.
    explicit Synth(float seconds) : out_(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.0f) {}

    // A tone gliding from f0 to f1 Hz; shape 0 sine, 1 square, 2 triangle.
    void Tone(float start, float length, float f0, float f1, float gain, int shape = 0) {
        double phase = 0.0;
        ForSpan(start, length, [&](size_t i, float t) {
            float f = f0 + (f1 - f0) * t;
            // The phase, in cycles, is summed sample by sample because the frequency changes
            // during a glide; multiplying the current frequency by the elapsed time would give the
            // wrong pitch.
            phase += f / AudioClip::kSampleRate;
            float p = static_cast<float>(phase - std::floor(phase));
            // With p in [0, 1), the square is 1 for the first half and -1 for the second; the
            // triangle goes from 1 at p = 0 to -1 at 0.5 and back.
            float v = shape == 1 ? (p < 0.5f ? 1.0f : -1.0f)
                    : shape == 2 ? 4.0f * std::fabs(p - 0.5f) - 1.0f
                                 : std::sin(kTau * p);
            out_[i] += v * gain * Envelope(t, length);
        });
    }

    // Noise, low-passed by `smooth` in (0, 1] (1: white), fading out.
    void Noise(float start, float length, float gain, float smooth, uint32_t seed) {
        // The xorshift steps below would stay at 0 forever from a zero state, so the low bit is
        // forced on.
        uint32_t r = seed | 1u;
        float last = 0.0f;
        ForSpan(start, length, [&](size_t i, float t) {
            r ^= r << 13;
            r ^= r >> 17;
            r ^= r << 5;
            float white = (r / 4294967295.0f) * 2.0f - 1.0f;
            // Moves last part of the way to the new value: at 0.15 it covers 15% of the gap, which
            // dulls fast changes, and at 1 it follows the noise exactly.
            last += (white - last) * smooth;
            out_[i] += last * gain * (1.0f - t) * (1.0f - t);
        });
    }

    std::vector<float> Take() {
        // Overlapping notes can add up past 1. The buffer is then moved out, so this must be the
        // last call on a Synth.
        for (float& v : out_) v = std::clamp(v, -1.0f, 1.0f);
        return std::move(out_);
    }

private:
    // Calls fn with each buffer index of the span and its progress t from 0 to 1. A span of a
    // single sample gets t = 0, which avoids dividing by zero.
    template <class Fn>
    void ForSpan(float start, float length, Fn fn) {
        size_t a = static_cast<size_t>(start * AudioClip::kSampleRate);
        size_t n = static_cast<size_t>(length * AudioClip::kSampleRate);
        for (size_t k = 0; k < n && a + k < out_.size(); ++k) fn(a + k, n > 1 ? k / float(n - 1) : 0.0f);
    }
    // Fades in over the first 5 ms and out over the last 30 ms, so a note starts and ends at zero
    // without a click. In a 0.06 s note, t = 0.75 leaves 0.015 s, which gives a gain of 0.5.
    static float Envelope(float t, float length) {
        float attack = std::min(1.0f, t * length / 0.005f);
        float release = std::min(1.0f, (1.0f - t) * length / 0.03f);
        return attack * release;
    }
    std::vector<float> out_;
};

bool Has(const std::string& lower, std::initializer_list<const char*> words) {
    for (const char* w : words) {
        if (lower.find(w) != std::string::npos) return true;
    }
    return false;
}

// The order of the tests matters, as a name may match several lists: "explosion_loop" becomes
// music, and "power_shot" sounds as a shot.
std::vector<float> Make(const std::string& name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    uint32_t h = Hash(n);

    if (Has(n, {"music", "nhac", "bgm", "theme", "song", "loop"})) {
        // Eight bars of a simple arpeggio; the melody follows the name.
        static constexpr float kScale[] = {261.6f, 293.7f, 329.6f, 392.0f, 440.0f, 523.3f};
        Synth s(8.0f);
        for (int i = 0; i < 32; ++i) {
            // The shift repeats after 16 steps, and so does the change of register every 8, so the
            // second four seconds repeat the first.
            float f = kScale[(h >> (i % 16)) % 6 + 0] * ((i / 8) % 2 ? 1.0f : 0.75f);
            s.Tone(i * 0.25f, 0.24f, f, f, 0.12f, 2);
            if (i % 4 == 0) s.Tone(i * 0.25f, 0.9f, f / 2, f / 2, 0.10f);
        }
        return s.Take();
    }
    if (Has(n, {"explo", "boom", "bomb", "no_", "blast", "die", "dead"})) {
        Synth s(0.7f);
        s.Noise(0, 0.7f, 0.8f, 0.15f, h);
        s.Tone(0, 0.4f, 120, 40, 0.4f);
        return s.Take();
    }
    if (Has(n, {"laze", "laser", "beam", "electric"})) {
        Synth s(0.6f);
        s.Tone(0, 0.6f, 900, 700, 0.2f, 1);
        s.Noise(0, 0.6f, 0.1f, 0.5f, h);
        return s.Take();
    }
    if (Has(n, {"fire", "shot", "shoot", "ban", "bullet", "dan", "gun"})) {
        Synth s(0.12f);
        s.Tone(0, 0.12f, 1200, 300, 0.25f, 1);
        return s.Take();
    }
    if (Has(n, {"coin", "gold", "gem", "tien", "money"})) {
        Synth s(0.25f);
        s.Tone(0, 0.08f, 988, 988, 0.3f, 1);
        s.Tone(0.08f, 0.17f, 1319, 1319, 0.3f, 1);
        return s.Take();
    }
    if (Has(n, {"win", "victory", "complete", "levelup", "reward", "earn"})) {
        Synth s(1.0f);
        const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
        // The first three notes last 0.15 s each; the last starts at 0.45 s and rings for 0.55 s,
        // filling the buffer exactly.
        for (int i = 0; i < 4; ++i) s.Tone(i * 0.15f, i == 3 ? 0.55f : 0.15f, notes[i], notes[i], 0.25f, 2);
        return s.Take();
    }
    if (Has(n, {"lose", "defeat", "gameover", "fail"})) {
        Synth s(1.0f);
        const float notes[] = {392.0f, 349.2f, 311.1f, 261.6f};
        for (int i = 0; i < 4; ++i) s.Tone(i * 0.2f, 0.2f, notes[i], notes[i] * 0.97f, 0.25f, 2);
        return s.Take();
    }
    if (Has(n, {"warning", "canhbao", "alarm", "alert", "siren"})) {
        Synth s(1.2f);
        for (int i = 0; i < 3; ++i) s.Tone(i * 0.4f, 0.38f, 600, 900, 0.2f, 1);
        return s.Take();
    }
    if (Has(n, {"pow", "power", "pickup", "congdan", "congmang", "item", "upgrade", "gift"})) {
        Synth s(0.35f);
        // The steps rise through 440, 550, 660 and 770 Hz.
        for (int i = 0; i < 4; ++i) s.Tone(i * 0.08f, 0.08f, 440.0f * (1 + i * 0.25f), 440.0f * (1 + i * 0.25f), 0.25f);
        return s.Take();
    }
    if (Has(n, {"hit", "hurt", "damage", "vacham"})) {
        Synth s(0.1f);
        s.Noise(0, 0.1f, 0.5f, 0.6f, h);
        return s.Take();
    }
    if (Has(n, {"click", "button", "btn", "tap", "select"})) {
        Synth s(0.06f);
        s.Tone(0, 0.06f, 1500, 1100, 0.3f);
        return s.Take();
    }
    // Anything else: a short chirp whose pitch comes from the name.
    float f = 300.0f + static_cast<float>(h % 900);
    // f lies between 300 and 1199 Hz, and the chirp rises by a quarter of it.
    Synth s(0.2f);
    s.Tone(0, 0.2f, f, f * 1.25f, 0.22f, 2);
    return s.Take();
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

// The cache lasts as long as the process and is shared by all worlds, so calls must come from one
// thread at a time.
std::shared_ptr<const AudioClip> AudioClip::Named(const std::string& name) {
    // Clips never change once made, so every world may share them.
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    auto clip = std::make_shared<const AudioClip>(name, Make(name));
    made.emplace(name, clip);
    return clip;
}

}  // namespace platform
