#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Formation kind 14: two groups swoop through the centre, each into the other half of a block
// of eight columns.
class Type14 : public NumberedKind<Type14, 14> {
public:
    static constexpr int kBlocks = 4;
    static constexpr int kRows = 5;
    static constexpr float kSettle = 7.0f;

    float timeRun1 = 2.0f;
    // Scaled once at creation; the columns and the mirrored head are rebuilt from them.
    platform::Vector3 trongtam{};
    platform::Vector3 tinhtien{};
    std::array<platform::Vector3, 4> waypoints{};
    std::array<platform::Vector3, 4> waypointsDS{};
    // [c - 1] is the column numbered c (waypoint_right_1 .. _4, waypoint_left_1 .. _4).
    std::array<std::array<platform::Vector3, kRows>, kBlocks> waypoint_right{};
    std::array<std::array<platform::Vector3, kRows>, kBlocks> waypoint_left{};
    std::array<platform::Ref<platform::GameObject>, 2> group;
    float tile = 1.0f;
    platform::Ref<platform::GameObject> install;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Turn1();
    void Turn2();
    void Fly(int g, const std::array<platform::Vector3, 4>& head,
             const std::array<std::array<platform::Vector3, kRows>, kBlocks>& columns);
};
