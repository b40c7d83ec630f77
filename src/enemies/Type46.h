#pragma once

#include <array>
#include <span>

#include "enemies/NumberedKind.h"
#include "enemies/PairedRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// Formation kind 46: thirty members of group 0 in four mirrored pairs of sub-groups into eight
// columns; the first pair's paths end in their cells, the others slide in from their path ends.
class Type46 : public NumberedKind<Type46, 46> {
public:
    using Members = std::span<const platform::Ref<platform::Transform>>;
    static constexpr int kMembers = 30;
    static constexpr float kSettle = 8.0f;
    // Seconds from pair 1 to pair 2; the later pairs follow a second apart.
    static constexpr float kFirstGap = 1.0f;
    // The four pairs: path, times, column and rows.
    static const std::array<PairedRelease, 4> kPairs;

    platform::Ref<platform::GameObject> group;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, 30> enemy;
    std::array<platform::Ref<platform::Transform>, 3> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 4> enemy2, enemy3;
    std::array<platform::Ref<platform::Transform>, 5> enemy4, enemy5;
    std::array<platform::Ref<platform::Transform>, 3> enemy6, enemy7;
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
