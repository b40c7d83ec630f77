#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Rigidbody2D;
}

// A homing missile: at launch it takes the enemies on stage as its candidates, then each frame
// turns its body towards the nearest one inside the chase box (else towards the top centre)
// and flies on along its heading. It goes back to the pool after 2 s at the latest.
class FindAndKillEnemy : public platform::Behaviour<FindAndKillEnemy> {
public:
    static constexpr int kCandidates = 500;
    static constexpr int kGroups = 5;
    static constexpr float kLifetime = 2.0f;

    platform::Ref<platform::Rigidbody2D> rb;
    int gocbay = 0;  // launch angle, degrees counter-clockwise from the body's right axis
    std::array<int, kGroups> soluong{};
    int tong = 0;
    std::array<platform::Ref<platform::GameObject>, kCandidates> enemy;
    std::array<platform::Vector3, kCandidates> khoangcach{};
    std::array<float, kCandidates> dai{};
    platform::Ref<platform::GameObject> closest;
    platform::Quaternion bb;
    platform::Vector2 point2Target;
    float velospeed = 600.0f;  // turn gain
    float velo = 15.0f;        // speed
    bool a = true;

    void OnActivate() override;
    void OnFrame() override;

private:
    void Steer(const platform::Vector2& aim);

    float age_ = 0.0f;
    // Shared by the template and all its copies, so a crowded stage is reported once.
    std::shared_ptr<bool> reportedCrowd_ = std::make_shared<bool>(false);
};
