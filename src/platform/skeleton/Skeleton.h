#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// The posed state of one figure: its bones, skin, flip and tint. Built from shared data;
// without data it is empty and every lookup finds nothing.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData* data() const { return data_.get(); }

    // False, with a warning, when the data has no such skin; the current skin stays.
    bool SetSkin(std::string_view skin);
    const std::string& skinName() const { return skin_; }
    Color skinTint() const;

    Bone* FindBone(std::string_view bone);
    const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
    void SetBonesToSetupPose();
    // As a skeleton just built from its data: setup pose, no skin, unflipped, white.
    void Reset();

    bool flipX = false;
    float ScaleX() const { return flipX ? -1.0f : 1.0f; }
    Color color = Color::white();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::string skin_;
};

}  // namespace platform
