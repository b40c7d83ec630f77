#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/render/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

// The particle effects shown on one transformed fighter.
struct EffFighterOrTransformer {
    std::vector<platform::Ref<platform::ParticleSystem>> particleSystemsHero;
};

// The fighters' skeletal animations and the names that go with them, one entry per fighter.
struct AllTransformer {
    platform::Ref<platform::Transform> AllSkeleton;
    std::array<platform::Ref<platform::SkeletonAnimation>, 7> skeletonTransformers;
    std::array<std::string, 7> nameSkinTransformers;
    std::array<std::string, 7> nameSkinTransformersSkin;
    std::array<std::string, 6> nameAnimation;
    std::array<std::string, 7> namePlayerPreftMoi;
    std::array<std::string, 7> namePlayerPreftHasTransformer;
    std::array<platform::Color, 7> colorNoSkin;
    std::array<platform::Color, 7> colorsHasSkin;
    std::array<EffFighterOrTransformer, 7> effFighterOrTransformers;
};
