#pragma once

#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

class Camera;

// The active cameras of a world, in the order they became active.
class CameraSet : public WorldModule {
public:
    explicit CameraSet(World& world) : WorldModule(world) {}
    void Add(Camera& camera);
    void Remove(Camera& camera);
    Camera* Main() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }

private:
    std::vector<Camera*> cameras_;
};

}  // namespace platform
