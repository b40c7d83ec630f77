/*
 * Looks up a figure's animations, skins and bones by exact name, and settles which pose the
 * drawing gives an animation.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cctype>

namespace platform {

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const auto& a : animations) {
        // Case counts, and the first of two equal names wins; the pointer is good only while the
        // vector stays unchanged.
        if (a.name == animation) return &a;
    }
    return nullptr;
}

const SkinData* SkeletonData::FindSkin(std::string_view skin) const {
    for (const auto& s : skins) {
        if (s.name == skin) return &s;
    }
    return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == bone) return static_cast<int>(i);
    }
    return -1;
}

AnimationPose SkeletonData::PoseOf(const AnimationData& animation) {
    if (animation.pose != AnimationPose::Auto) return animation.pose;
    std::string n = animation.name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    auto has = [&n](std::string_view w) { return n.find(w) != std::string::npos; };
    // Death is tested first, so "Attack_Dead" is a death; the lower-casing above lets "Fireball"
    // count as an attack.
    if (has("die") || has("dead") || has("death")) return AnimationPose::Death;
    if (has("attack") || has("atk") || has("fire") || has("shoot") || has("throw"))
        return AnimationPose::Attack;
    return AnimationPose::Idle;
}

}  // namespace platform
