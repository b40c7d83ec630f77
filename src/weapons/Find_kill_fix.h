#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Rigidbody2D;
}

// The turning-only homing: turns its body towards the nearest enemy inside the chase box and
// leaves the flight itself to other components.
class Find_kill_fix : public platform::Behaviour<Find_kill_fix> {
public:
    static constexpr int kCandidates = 80;
    static constexpr int kGroups = 5;
    static constexpr float kTurnGain = 500.0f;

    platform::Ref<platform::Rigidbody2D> rb;
    int gocbay = 0;
    std::array<platform::Ref<platform::GameObject>, kGroups> group;
    std::array<int, kGroups> soluong{};
    std::array<platform::Ref<platform::GameObject>, kCandidates> enemy;
    int tong = 0;
    std::array<platform::Vector3, kCandidates> khoangcach{};
    std::array<float, kCandidates> dai{};
    platform::Ref<platform::GameObject> closest;
    platform::Vector2 point2Target;

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    std::shared_ptr<bool> reportedCrowd_ = std::make_shared<bool>(false);
};
