#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 49: twenty-four members of group 0 on three rings of one hexagonal lattice
// that turn back and forth without end; it never hands over.
class Type49 : public NumberedKind<Type49, 49> {
public:
    static constexpr int kMembers = 24;
    // Settle time the scene waits for: the members are on their rings after 2 s.
    static constexpr float kSettle = 3.0f;
    // The angle by which ring 3's points stand off each 60° ray, in radians.
    static constexpr float kLatticeOffset = 0.1901256f;

    platform::Ref<platform::GameObject> group;
    float tile = 1.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    std::array<platform::Ref<platform::Transform>, 6> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 12> enemy2;
    platform::Vector3 Center_circle{};  // unscaled; the scene sets it
    float Radius = 0.8f;
    int Quantity = 6;
    std::vector<platform::Vector3> Circle, Circle2, Circle3__, Circle5;
    std::vector<float> anggle__;
    std::vector<platform::Vector3> Ways__, tam__;

    void OnCreate() override;
    void OnActivate() override;
    // The rings again without the spawner check.
    void Run();

    void Set_Circle();
    void SetPart();
    void SetPart2();
    void SetPart3();
    void Tachnhom();
    void MOVE();
    std::vector<platform::Vector3> Way(int Sort, const std::vector<platform::Vector3>& VtNguon);

private:
    // `Quantity` points at radius r round the centre, point i at angle `first` + 60° × i.
    std::vector<platform::Vector3> RingTable(float r, float first);
};
