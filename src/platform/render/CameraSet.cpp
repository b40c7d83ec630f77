/*
 * Keeps pointers to the active cameras in the order they were added and picks the main one, the
 * tag deciding first and the list order second.
 */
#include "platform/render/CameraSet.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace platform {

void CameraSet::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void CameraSet::Remove(Camera& camera) { std::erase(cameras_, &camera); }

Camera* CameraSet::Main() const {
    for (Camera* c : cameras_) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    // With no tag found, the longest-listed camera wins; null when none is active.
    return cameras_.empty() ? nullptr : cameras_.front();
}

}  // namespace platform
