#pragma once

#include "bosses/MultiStepBoss.h"

// The level-20 boss: turning rings, runs of aimed singles, accelerating fans, a sweep and
// closing offset pairs, all from its own position, in the five-step cycle.
class LV20_W10 : public platform::Behaviour<LV20_W10, MultiStepBoss> {
public:
    static constexpr int kRings = 10;
    static constexpr int kRing = 8;
    static constexpr int kFans = 8;
    static constexpr int kSweep = 25;

    platform::Quaternion c;
    bool isSin = false;
    float m = 0.0f;
    float n = 0.0f;

    void Turn1(float k);
    void F3(float a);
    void Turn3(float k, float inc_speed);
    void Fire2(int s);
    void Fire5_0(float hoanhdo);
    void Turn4();
    // The curving extra bullet's run; nothing in the cycle starts it.
    platform::Routine Turn4_2();

protected:
    void RampDaily() override;
    void TakeDailyList() override;
    float HealthFactor() const override { return HealthRatio(); }
    void Attack(int n) override;

private:
    void F1();
    platform::Routine Fire1();
    void Turn2_1();
    platform::Routine turn3();
    platform::Routine Fire3();
    void F3();
    platform::Routine Turn3_1();
    void F2();
    platform::Routine Group_Fire2();
    void Fire5_2();
    platform::Routine Fire5_1();
    void X3(float a);
    platform::Routine Turn4_1();
};
