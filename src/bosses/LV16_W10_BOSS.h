#pragma once

#include "bosses/MultiStepBoss.h"
#include "platform/math/Vector3.h"

// The level-16 boss: rings from three muzzles, runs of aimed singles, small fans, aimed
// triples and spread triples, in the five-step cycle. Its health takes no remote factor.
class LV16_W10_BOSS : public platform::Behaviour<LV16_W10_BOSS, MultiStepBoss> {
public:
    static constexpr int kRing = 24;
    static constexpr int kFan = 7;

    platform::Vector3 mid = platform::Vector3(0.0f, -1.0f, 0.0f);
    platform::Vector3 left = platform::Vector3(-1.6f, -1.0f, 0.0f);
    platform::Vector3 right = platform::Vector3(1.6f, -1.0f, 0.0f);

    void Turn1(platform::Vector3 k);
    void Fire1();
    void F3(float a);
    void F3(float a, float b, float c);
    void Fire3_1(platform::Vector3 vt);
    void G3(float a, float b, float c);

protected:
    void RampDaily() override;
    void TakeDailyList() override;
    void Attack(int n) override;

private:
    void Turn2_1();
    platform::Routine turn3();
    platform::Routine Fire3();
    platform::Routine Fire3_3(platform::Vector3 vt1, platform::Vector3 vt2);
    void Fire3_4();
    platform::Routine Group_Fire3_2(platform::Vector3 vt);
    void Fire4_2();
    platform::Routine Fire4_1();
    void X3(float a, platform::Vector3 k);
    void Fire5_2();
    platform::Routine Fire5_1();
    void X6(float a, platform::Vector3 k);
};
