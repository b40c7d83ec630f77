#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/ShotGroups.h"
#include "platform/core/Ref.h"

namespace platform {
class BaseShot;
class ShotController;
}  // namespace platform

// The family of bosses whose whole attack is a shot controller: one of three campaign groups by
// difficulty (children 0..2 of child 2), or in the daily challenge a daily group that fires
// faster by the tier's factor, with the tier's health. Members differ only in their daily
// group's shots, which their constructor names.
class PatternBoss : public platform::Behaviour<PatternBoss, BaseBoss> {
public:
    static constexpr float kStartSeconds = 2.1f;
    static constexpr int kGroups = 3;

    // The pattern kinds a daily group is made of.
    enum class Kind {
        randomAimed, random, nway, sinNway, wavingNway, aimedWavingNway, line, aimedLine,
        homing, circle, hole, spiral, multiSpiral, randomMultiSpiral
    };
    // One shot of a member's daily group: its name, kind, and which random speeds scale.
    struct Shot {
        std::string_view name;
        Kind kind;
        ShotGroups::RandomSpeeds random = ShotGroups::RandomSpeeds::none;
    };
    // What makes a member: its daily shots in order, and how many entries of the daily list
    // the factor shortens (negative: all).
    struct Member {
        std::span<const Shot> shots;
        int scaledEntries = -1;
    };

    // The daily group: its controller and the shots the factor scales, in the member's order.
    struct TemplateBossSpider {
        platform::Ref<platform::ShotController> shotCtrl;
        std::vector<platform::Ref<platform::BaseShot>> shots;
    };
    // A daily tier: health before the remote factor, and the speed factor.
    struct BossSPIDER {
        float health = 0.0f;
        float heso = 1.0f;
    };

    TemplateBossSpider templateBoss;
    std::vector<BossSPIDER> templateBossDailyChallenger2;
    int LvDifficulty = 0;
    std::array<platform::Ref<platform::ShotController>, kGroups> shotCtrl;

    const Member& member() const;

    // And room for the daily pace its making saves.
    void MakeRoom() override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

protected:
    explicit PatternBoss(const Member* m = nullptr) : member_(m) {}
    bool IntroHandsHealth() const override { return !IsDailyRun(); }

private:
    void Settemplate();
    void SetTemRaidBoss(float heso);
    platform::Routine SetfireRate();

    const Member* member_;
    ShotGroups pace_;
    static constexpr size_t kPaceDelays = 32;  // room for a daily list scaled whole
};
