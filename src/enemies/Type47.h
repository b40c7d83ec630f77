#pragma once

#include <array>
#include <span>

#include "enemies/NumberedKind.h"
#include "enemies/PairedRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// Formation kind 47: thirty-two members of group 0 in four mirrored pairs of sub-groups, the second
// pair two seconds after the first, into eight columns; then the option.
class Type47 : public NumberedKind<Type47, 47> {
public:
    using Members = std::span<const platform::Ref<platform::Transform>>;
    static constexpr int kMembers = 32;
    static constexpr float kSettle = 10.0f;
    // Seconds from pair 1 to pair 2; the later pairs follow a second apart.
    static constexpr float kFirstGap = 2.0f;
    // The four pairs: path, times, column and rows.
    static const std::array<PairedRelease, 4> kPairs;

    platform::Ref<platform::GameObject> group;
    float tile = 1.0f;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, 32> enemy;
    std::array<platform::Ref<platform::Transform>, 5> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 2> enemy2, enemy3;
    std::array<platform::Ref<platform::Transform>, 3> enemy4, enemy5;
    std::array<platform::Ref<platform::Transform>, 6> enemy6, enemy7;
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
