#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BossTable.h"
#include "bosses/TwinBoss.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace platform

class MoveInLine;

// The twins that throw spinning bullets: on a fixed rhythm one throws at the ship while the
// other jumps; the bullet comes back to the jumper and the thrower drops an egg. The survivor
// throws alone, twice as often.
class MiniBoss10 : public platform::Behaviour<MiniBoss10, TwinBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float Health_second = 0.0f;
        float HesoSpeed = 1.0f;
        float _EggSpeed = 0.0f;
    };

    static constexpr int kBullets = 6;
    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kTimeReset = 11.9f;
    static constexpr float kReturnWait = 1.0f;

    MiniBossTable<Info_Dificulty_Boss> table;
    float heso = 1.0f;
    std::array<platform::Ref<platform::SkeletonAnimation>, 2> animation_boss;
    std::array<platform::Ref<platform::GameObject>, kBullets> bullet;
    platform::Ref<MoveInLine> moveIn;  // the egg
    platform::Ref<MoveInLine> instant;
    std::string Dan;  // the egg's picture
    int ChanLe_Boss = 0;
    platform::Vector3 position;
    std::vector<std::string> animation_;  // 0 idle, 1 the throw
    std::vector<std::string> events;      // 0 the release

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    void Fire(int No);
    void HandleEvent_Tu(const platform::SkeletonEvent& e);
    void HandleEvent_Tu2(const platform::SkeletonEvent& e);
    platform::Routine comeBack(int No);
    void SinhTrung(int twin);

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void PlayTwin(int twin, int animation, bool loop) const;
    void Throw();
    void Jump(int twin);
    void Release(int twin, const platform::SkeletonEvent& e);
    const Info_Dificulty_Boss* Row() const;
};
