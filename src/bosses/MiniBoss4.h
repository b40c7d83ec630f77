#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/skeleton/AnimationState.h"

namespace platform {
class Collider2D;
class GameObject;
class Image;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace platform

// The thrower: three bullets in each hand, flung with impulses that follow the hand's swing;
// every 10 s it vanishes, glides to a new spot and starts a new chain of throws.
class MiniBoss4 : public platform::Behaviour<MiniBoss4, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float Force = 0.0f;
    };
    // What one thrown bullet gets.
    struct Throw {
        platform::Vector2 impulse;
        float torque = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kVanishPeriod = 10.0f;
    static constexpr int kLastLoad = 5;
    // The side offset (x) of each bullet: 0..2 the right hand, 3..5 the left.
    static constexpr float kSide[6] = {-1.0f, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f};

    MiniBossTable<Info_Dificulty_Boss> table;
    bool isFire = false;
    std::array<platform::Ref<platform::GameObject>, 6> bullet;
    platform::Ref<platform::SkeletonAnimation> Boss;
    std::vector<std::string> animation_;  // 0 idle, 1 vanish, 2 and 3 the throws
    std::vector<std::string> events;      // 0 vanish, 1 right throw, 2 left throw, 3 right load, 4 left load
    platform::Ref<platform::GameObject> AllBullet;
    int CountTime = 0;
    float CountSeconds = 0.0f;
    float Speed = 0.0f;
    float Speed_angle = 0.0f;
    platform::Ref<platform::GameObject> tayphai;
    platform::Ref<platform::GameObject> taytrai;
    std::array<platform::Ref<platform::Rigidbody2D>, 6> Cole;
    platform::Ref<platform::Collider2D> collider2D_;
    std::array<platform::Ref<platform::Image>, 2> mau;
    platform::Vector3 leftOrRight;
    platform::Vector3 BeginRight;
    platform::Vector3 BeginLeft;
    std::array<platform::Vector3, 6> distance{};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    void HandleEvent_Tu(const platform::SkeletonEvent& e);
    void TatAnhVaColider();
    void BatAnhVaColider();

    // The throw of bullet j (0..2) of a hand that swung by `swing` since loading: the impulse
    // along swing + side offset, as strong as the swing's squared length (its length on the
    // right hand's last throw and always on the left), and a spin of (1 + 0.5 j) times the
    // throw vector's length.
    static Throw ThrowOf(const platform::Vector3& swing, float side, int j, bool squared, float speed,
                         float speedAngle);

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void PlayBody(int animation, bool loop) const;
    void Load(int first, platform::GameObject* hand, platform::Vector3& begin);
    void Fling(int first, platform::GameObject* hand, const platform::Vector3& begin, bool squared);
};
