#pragma once

#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform {

// A value drawn from [min, max] for each particle; a constant when both are the same.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(RandomSource& r) const { return min == max ? min : r.RangeFloat(min, max); }
};

// Emits round particles from its object: a burst at the start of each cycle plus a steady
// rate, each flying off along the object's up axis within `spreadAngle` degrees, living
// `startLifetime` seconds of game time. Particles live in world space, so they stay behind
// when the emitter moves. Play and Stop reach the particle systems of the children too.
class ParticleSystem final : public Behaviour<ParticleSystem, Renderer> {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color;
    };

    float duration = 5.0f;  // one cycle
    bool loop = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{2.0f};
    FloatRange startSize{0.3f};
    Color startColor = Color::white();
    float rateOverTime = 10.0f;  // particles per second
    int burstCount = 0;          // at the start of each cycle
    int maxParticles = 1000;
    float spreadAngle = 360.0f;
    float gravity = 0.0f;        // world units per second squared, downwards
    bool fadeOut = true;         // alpha falls to 0 over a particle's life
    std::string sprite = "particle";

    void Play(bool withChildren = true);
    // Emission ends; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // Playing from Play until the last particle of a stopped or finished cycle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;
    void EmitDrawItems(DrawList& list) override;

private:
    template <class Fn>
    void ForEachSystem(bool withChildren, Fn fn);
    void PlaySelf();
    void StopSelf(bool clear);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float owed_ = 0.0f;  // fractional particles carried to the next frame
};

}  // namespace platform
