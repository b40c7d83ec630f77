#pragma once

#include <array>

#include "bosses/BaseBoss.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider2D;
class GameObject;
}  // namespace platform

class Done_DestroyByContact;

// A mini-boss made of two twins: the boss object itself is not hit, each twin has its own
// collider and health. A twin that falls below kTwinFloor is removed and the other fights on
// alone; when the survivor falls below its own floor the whole boss dies through the boss
// object's health, its explosion at the survivor.
class TwinBoss : public platform::Behaviour<TwinBoss, BaseBoss> {
public:
    static constexpr float kTwinFloor = 100.0f;

    std::array<platform::Ref<platform::GameObject>, 2> TwentBoss;
    platform::Ref<platform::Collider2D> collider2D_1;
    std::array<platform::Ref<platform::Collider2D>, 2> collider2D_2;
    std::array<platform::Ref<Done_DestroyByContact>, 2> done_DestroyByContact_2;
    std::array<platform::Ref<platform::GameObject>, 2> partical;
    // The twins' health bars.
    std::array<platform::Ref<platform::GameObject>, 2> thanhmau;
    float time = 0.0f;
    bool isFire = false;
    int CountBoss = 2;
    int BossType2 = 0;

    void VisitRefs(platform::RefVisitor& visitor) override;

    // The current health of twin `i`, 0 without its health component.
    float TwinHealth(int i) const;
    // Health and bars of both twins, for the hand-off.
    void GiveTwinsHealth(float first, float second);

protected:
    // Takes the colliders and health components of the twins.
    void CollectTwins();
    // Both twins back and shown, every collider off, the effects hidden.
    void ResetTwins();
    void SetTwinCollidersEnabled(bool on) const;
    // The two-twin rule: each twin below the floor is removed, twin 0 first; `fell(i)` runs
    // for each. When both fell in one frame the boss ends at the last one.
    template <class Fn>
    void TwinsFall(Fn fell) {
        int last = -1;
        for (int i = 0; i < 2; ++i) {
            if (TwinHealth(i) >= kTwinFloor) continue;
            RemoveTwin(i);
            last = i;
            fell(i);
        }
        if (CountBoss <= 0 && last >= 0) End(last);
    }
    // The one-twin rule: the survivor below `floor` ends the boss. True when it did.
    bool SurvivorFalls(float floor);
    // The survivor's game object, or null.
    platform::GameObject* Survivor() const;

private:
    void RemoveTwin(int i);
    void End(int twin);
};
