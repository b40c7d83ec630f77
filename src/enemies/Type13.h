#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 13: three groups zig-zag down in column pairs, then climb their columns into
// a block of six; it hands over even without a spawner.
class Type13 : public NumberedKind<Type13, 13> {
public:
    static constexpr int kTable = 40;
    static constexpr int kPoints = 13;
    static constexpr float kSettle = 15.0f;

    std::array<platform::Ref<platform::GameObject>, 3> group;
    std::array<std::array<platform::Ref<platform::Transform>, kTable>, 3> listEnemy;  // listEnemy1..3
    // The design paths (leftmost pair) and the column offset; each activation flies them × f.
    static const std::array<platform::Vector3, kPoints> kWaypoints1;
    static const std::array<platform::Vector3, kPoints> kWaypoints2;
    static constexpr platform::Vector3 number{2.0f, 0.0f, 0.0f};
    // waypoints1..6: pair k is [2k] (even members) and [2k + 1] (odd members).
    std::array<std::vector<platform::Vector3>, 6> waypoints;
    float heso = 0.15f;
    float timespace = 5.0f;
    float tile = 1.0f;
    float TIME = 0.0f;
    platform::Ref<platform::GameObject> install;

    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;

private:
    int n_ = 0;
    void Turn1();
    void Move(int k);
    void Move1() { Move(0); }
    void Move2() { Move(1); }
    void Move3() { Move(2); }
    void Moveup();
};
