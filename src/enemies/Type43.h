#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "enemies/PairedRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// Formation kind 43: thirty members of group 0 in three mirrored pairs of sub-groups along
// curved paths into six columns, each missing one row; the option follows only when the wave
// fires single shots.
class Type43 : public NumberedKind<Type43, 43> {
public:
    static constexpr int kMembers = 30;
    static constexpr float kSettle = 5.0f;
    // The three pairs: path, times, column and rows.
    static const std::array<PairedRelease, 3> kPairs;

    platform::Ref<platform::GameObject> group;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    std::array<platform::Ref<platform::Transform>, 4> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 6> enemy2, enemy3;
    std::array<platform::Ref<platform::Transform>, 5> enemy4, enemy5;

    void OnCreate() override;
    void OnActivate() override;
    // Room in the paired releases' kept list, made with the level.
    void MakeRoom() override;

private:
    void Tachnhom();
    void Set_IDLE();
    platform::Routine thuchien();
    void Nhom1(std::span<const platform::Ref<platform::Transform>> a, std::span<const platform::Ref<platform::Transform>> b);
    void Nhom2(std::span<const platform::Ref<platform::Transform>> a, std::span<const platform::Ref<platform::Transform>> b);
    void Nhom3(std::span<const platform::Ref<platform::Transform>> a, std::span<const platform::Ref<platform::Transform>> b);
};
