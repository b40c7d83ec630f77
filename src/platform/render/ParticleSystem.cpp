/*
 * Simulates particles on the CPU and hands each live one to the draw list as its own item. Play
 * starts a cycle with a burst; each late frame then moves and ages the particles, removes the
 * dead, and emits what the rate owes. Emission and playing are tracked apart, so a stopped system
 * goes on playing until its last particle dies.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/DrawList.h"
#include "platform/render/VisualRandom.h"

namespace platform {

// Runs fn on this system alone, or on each one the child search returns.
template <class Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& p) { p.StopSelf(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::PlaySelf() {
    // Playing again while playing goes on with the running cycle.
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    owed_ = 0.0f;
    if (isActiveAndEnabled()) Emit(burstCount);
}

void ParticleSystem::StopSelf(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    // Particles left alive keep the system playing; the late frame clears the flag once they are
    // gone.
    playing_ = !particles_.empty();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !isActiveAndEnabled()) return;
    RandomSource& rng = world().Module<VisualRandom>().source();
    const Transform& t = transform();
    Vector3 origin = t.position();
    // The quarter turn is needed because angle 0 points along x in the cos and sin below.
    float baseAngle = t.eulerAngles().z + 90.0f;  // the object's up axis
    // Particles over the cap are dropped for good, not owed to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float a = (baseAngle + rng.RangeFloat(-0.5f, 0.5f) * spreadAngle) * Mathf::Deg2Rad;
        float speed = startSpeed.Pick(rng);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed, 0.0f};
        // The floor keeps the division by lifetime in the fade finite.
        p.lifetime = std::max(0.001f, startLifetime.Pick(rng));
        p.size = startSize.Pick(rng);
        p.color = startColor;
        particles_.push_back(p);
    }
    if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::OnActivate() {
    Renderer::OnActivate();
    if (playOnAwake) {
        // Cleared first, or PlaySelf would return early and skip the burst.
        emitting_ = false;
        PlaySelf();
    }
}

void ParticleSystem::OnDeactivate() {
    particles_.clear();
    playing_ = false;
    emitting_ = false;
    Renderer::OnDeactivate();
}

void ParticleSystem::OnLateFrame() {
    float dt = world().clock().deltaTime();
    if (dt <= 0.0f) return;

    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under the cap, and new particles start
    // ageing only next frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        cycleTime_ += dt;
        owed_ += rateOverTime * dt;
        // Only whole particles are emitted: at rate 10 and 0.016 s a frame, 0.16 is owed each
        // time, so the seventh frame reaches 1.12, emits one and carries 0.12.
        int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        Emit(due);
        if (cycleTime_ >= duration) {
            if (loop) {
                // The overshoot carries into the next cycle: 5.02 s of a 5 s cycle leaves 0.02. A
                // frame spanning several cycles still gives one burst.
                cycleTime_ = std::fmod(cycleTime_, std::max(duration, 0.001f));
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    playing_ = emitting_ || !particles_.empty();
}

void ParticleSystem::EmitDrawItems(DrawList& list) {
    for (const auto& p : particles_) {
        DrawItem& item = list.NewItem();
        Stamp(item);
        item.kind = DrawKind::Particle;
        item.sprite = sprite;
        item.color = p.color;
        if (fadeOut) item.color.a *= 1.0f - p.age / p.lifetime;
        item.center = {p.position.x, p.position.y};
        item.z = p.position.z;
        item.size = {p.size, p.size};
    }
}

}  // namespace platform
