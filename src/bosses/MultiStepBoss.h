#pragma once

#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/ThongtinBossNhieudan.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Sprite.h"

struct Cum;

// The level bosses driven by lists of five-step records: their own intro that picks the entry
// and hands its health over, their own daily list, and a cycle of five attacks each after a
// random wait of its step. The attacks are the boss's own.
class MultiStepBoss : public platform::Behaviour<MultiStepBoss, BaseBoss> {
public:
    static constexpr int kSteps = 5;

    platform::Ref<platform::GameObject> shot1;
    // One picture per attack; empty keeps the bullet's own picture.
    std::vector<platform::Sprite> imageBoss;
    std::vector<platform::Ref<platform::GameObject>> dandich = std::vector<platform::Ref<platform::GameObject>>(50);
    std::vector<platform::Quaternion> a = std::vector<platform::Quaternion>(36);
    platform::Quaternion a3;
    std::vector<ThongtinBossNhieudan> thongtinBossNhieudans;
    std::vector<ThongtinBossNhieudan> cache2;
    std::vector<ThongtinBossNhieudan> templateBossDailyChallenger2;

    // Entry `dokho` of the active list; past its end the nearest entry (said once per fight).
    const ThongtinBossNhieudan* EntryNhieudan();
    // Step `k` of the entry, or null (said once).
    const Cum* Step(int k);

    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

protected:
    MultiStepBoss() = default;

    // The ramp of the daily list's entries 1..8.
    virtual void RampDaily() {}
    // Swaps the daily list in for a daily run, if the boss does so.
    virtual void TakeDailyList() {}
    // The remote boss-health factor the boss applies to its health.
    virtual float HealthFactor() const { return 1.0f; }
    // Attack `n`, 1..5, of the cycle.
    virtual void Attack(int /*n*/) {}

    // One shot of `shot1` with picture `sprite`.
    platform::GameObject* Shoot(const platform::Vector3& from, float angle, int sprite, float speed,
                                const platform::Vector3& scale, platform::Quaternion* rotation = nullptr);

private:
    platform::Routine setfireRate();
    platform::Routine TrungGian();

    bool cached_ = false;
    bool warnedEntry_ = false;
};
