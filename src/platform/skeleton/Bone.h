#pragma once

#include <string>
#include <utility>

#include "platform/math/Vector2.h"

namespace platform {

// One joint of a posed skeleton; its local position is in its parent's space.
class Bone {
public:
    Bone(std::string name, Bone* parent, Vector2 rest)
        : name_(std::move(name)), parent_(parent), rest_(rest), local_(rest) {}

    const std::string& name() const { return name_; }
    Bone* parent() const { return parent_; }

    Vector2 GetLocalPosition() const { return local_; }
    void SetLocalPosition(Vector2 p) { local_ = p; }
    // Position in the skeleton's own space: the sum of the chain up to the root.
    Vector2 GetSkeletonPosition() const;
    void SetToSetupPose() { local_ = rest_; }

private:
    std::string name_;
    Bone* parent_;
    Vector2 rest_;
    Vector2 local_;
};

}  // namespace platform
