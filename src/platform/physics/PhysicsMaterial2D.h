#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Surface response shared by every collider and body that points at it. Colliders pick up a
// change before the next physics step, so a new bounciness shapes the next bounce.
class PhysicsMaterial2D {
public:
    explicit PhysicsMaterial2D(std::string name = "PhysicsMaterial2D", float friction = 0.4f,
                               float bounciness = 0.0f)
        : name_(std::move(name)), friction_(friction), bounciness_(bounciness) {}

    const std::string& name() const { return name_; }
    float friction() const { return friction_; }
    void SetFriction(float friction) {
        friction_ = friction;
        ++version_;
    }
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness) {
        bounciness_ = bounciness;
        ++version_;
    }

    // Bumped by every change, so users can tell that their copy of the values is stale.
    uint32_t version() const { return version_; }

private:
    std::string name_;
    float friction_;
    float bounciness_;
    uint32_t version_ = 0;
};

using PhysicsMaterial2DPtr = std::shared_ptr<PhysicsMaterial2D>;

}  // namespace platform
