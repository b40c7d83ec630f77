#pragma once

#include <array>
#include <span>

#include "enemies/NumberedKind.h"
#include "enemies/PairedRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// Formation kind 50: thirty-two members of group 0 in seven sub-groups, released along recorded
// paths (three mirrored pairs and a middle column), then slid into a figure of seven columns.
class Type50 : public NumberedKind<Type50, 50> {
public:
    using Members = std::span<const platform::Ref<platform::Transform>>;
    static constexpr int kMembers = 32;
    static constexpr float kSettle = 10.0f;
    // The four releases: path, times, columns and rows.
    static const std::array<PairedRelease, 4> kPairs;

    platform::Ref<platform::GameObject> group;
    float tile = 1.0f;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    std::array<platform::Ref<platform::Transform>, 2> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 4> enemy2, enemy3;
    std::array<platform::Ref<platform::Transform>, 7> enemy4, enemy5;
    std::array<platform::Ref<platform::Transform>, 6> enemy6;
    float c = 0.0f;

    void OnCreate() override;
    void OnActivate() override;
    // Room in the paired releases' kept list, made with the level.
    void MakeRoom() override;

private:
    void Tachnhom();
    void SetIDLE();
    platform::Routine thuchien();
    void Nhom1(Members a, Members b);
    void Nhom2(Members a, Members b);
    void Nhom3(Members a, Members b);
    void Nhom4(Members a);
};
