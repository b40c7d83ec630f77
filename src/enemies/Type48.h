#pragma once

#include <array>
#include <span>

#include "enemies/NumberedKind.h"
#include "enemies/PairedRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// Formation kind 48: twenty-eight members of group 0 in eight sub-groups, released in mirrored
// pairs a second apart along recorded paths, then slid into a heart; then the option.
class Type48 : public NumberedKind<Type48, 48> {
public:
    using Members = std::span<const platform::Ref<platform::Transform>>;
    static constexpr int kMembers = 28;
    static constexpr float kSettle = 7.0f;
    // The four pairs: path, times, columns and rows of the heart.
    static const std::array<PairedRelease, 4> kPairs;

    platform::Ref<platform::GameObject> group;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    std::array<platform::Ref<platform::Transform>, 2> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 3> enemy2, enemy3;
    std::array<platform::Ref<platform::Transform>, 4> enemy4, enemy5;
    std::array<platform::Ref<platform::Transform>, 5> enemy6, enemy7;
    float tile = 1.0f;
    float TIME = 0.0f;
    float c = 0.0f;

    void OnCreate() override;
    void OnActivate() override;
    // Room in the paired releases' kept list, made with the level.
    void MakeRoom() override;

private:
    void Tachnhom();
    void Set_IDLE();
    platform::Routine thuchien();
    void Nhom1(Members a, Members b);
    void Nhom2(Members a, Members b);
    void Nhom3(Members a, Members b);
    void Nhom4(Members a, Members b);
};
