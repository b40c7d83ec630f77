#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

// A named moment of an animation at which listeners are told.
struct SkeletonEventData {
    std::string name;
    float time = 0.0f;  // seconds from the start of the animation
};

// How the procedural drawing poses a figure while an animation plays. Auto reads the
// animation's name: "die", "dead" or "death" is a death, "attack", "atk", "fire", "shoot" or
// "throw" an attack, anything else idle.
enum class AnimationPose { Auto, Idle, Attack, Death };

struct AnimationData {
    std::string name;
    float duration = 1.0f;
    std::vector<SkeletonEventData> events;  // listed in time order
    AnimationPose pose = AnimationPose::Auto;
};

// A look of the figure; the drawing tints the sprite with it.
struct SkinData {
    std::string name;
    Color tint = Color::white();
};

struct BoneData {
    std::string name;
    std::string parent;  // empty for the root
    Vector2 position;    // rest position in the parent's space
};

// The authored description of one animated figure, shared by every skeleton that shows it.
class SkeletonData {
public:
    std::string name;
    std::string sprite;            // procedural sprite the figure is drawn as
    Vector2 size = Vector2::one(); // world units at scale 1
    std::vector<AnimationData> animations;
    std::vector<SkinData> skins;
    std::vector<BoneData> bones;

    const AnimationData* FindAnimation(std::string_view animation) const;
    const SkinData* FindSkin(std::string_view skin) const;
    int FindBoneIndex(std::string_view bone) const;

    static AnimationPose PoseOf(const AnimationData& animation);
};

}  // namespace platform
