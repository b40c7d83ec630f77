#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class AudioSource;
class GameObject;
class SkeletonAnimation;
}  // namespace platform

// The card dealer: five cards whirl around a pentagon about its body while five saw blades
// spin; then, standing still, it either throws the cards one by one at the ship or lays them
// out in a row and shoots the row down, alternating between the two.
class MiniBoss5 : public platform::Behaviour<MiniBoss5, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float Heso = 1.0f;
    };

    static constexpr int kCards = 5;
    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kWhirlSeconds = 9.02f;
    static constexpr float kWhirlDelay = 2.01f;
    static constexpr float kRadius = 2.0f;

    MiniBossTable<Info_Dificulty_Boss> table;
    float heso = 0.0f;
    platform::Ref<platform::SkeletonAnimation> Boss;
    std::vector<std::string> animation_;  // 0 the body's idle loop
    platform::Ref<platform::GameObject> AllBullet;
    std::array<platform::Ref<platform::GameObject>, kCards> bullet;
    std::array<platform::Ref<platform::GameObject>, kCards> luoicua;
    int Chanle = 0;
    std::array<platform::Vector3, kCards> Circle4{};
    std::array<float, kCards> anggle{};
    std::vector<platform::Vector3> Ways, Ways2, tam;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    void Idle_Default();
    // The whirl: the points from `Sort` on, round to `Sort` - 1, twice.
    const std::vector<platform::Vector3>& X2Way2(int Sort, std::span<const platform::Vector3> points);
    // The fan-out: points 0 .. `Sort`.
    const std::vector<platform::Vector3>& Way3(int Sort, std::span<const platform::Vector3> points);
    // The stacking: points `Sort` .. 0.
    const std::vector<platform::Vector3>& Way4(int Sort, std::span<const platform::Vector3> points);
    platform::Routine Bantia();
    platform::Routine Bantia2();

    // Where the cards gather, in their parent's coordinates.
    platform::Vector3 GatheringPoint() const;

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void Play(const platform::Ref<platform::AudioSource>& sound) const;
    void Stack();
    void FanOut();
    platform::Transform* Card(int k) const;
};
