#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bosses/BossInterface.h"
#include "bosses/ThongtinBoss.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Collider2D;
class Transform;
}  // namespace platform

class Done_DestroyByContact;
class Done_GameController;

// The base of every boss: its links, its per-difficulty table and daily table, the 2-s intro
// that hands the health over, and the pause of fire that lifts itself after 5 s. A boss that
// declares its own hook replaces the base's and runs the base's only where it calls it.
class BaseBoss : public platform::Behaviour<BaseBoss>, public BossInterface {
public:
    static constexpr float kIntroSeconds = 2.0f;
    static constexpr float kPauseSeconds = 5.0f;

    BaseBoss();

    platform::Ref<Done_GameController> controller;
    platform::Ref<Done_DestroyByContact> done;
    platform::Ref<platform::Transform> parrent;  // the enemy-bullet container
    std::vector<ThongtinBoss> thongtin;
    std::vector<ThongtinBoss> templateBossDailyChallenger;
    std::vector<ThongtinBoss> cache;
    int dokho = 0;
    bool is1 = true;
    bool isStop = false;
    float watitTimeFireByPause = 0.0f;

    void PauseFireBoss() override;

    // The boss's class name, for log lines.
    std::string_view BossName() const;
    // Entry `dokho` of `thongtin` now; past its end the last entry (said once per fight).
    // Null only for an empty table.
    const ThongtinBoss* Entry();
    // The remote boss-health factor, 1 without the holder.
    float HealthRatio() const;
    // The play mode is one of the two daily-challenge modes.
    bool IsDailyRun() const;
    // The player's ship, or null.
    platform::GameObject* Ship() const;
    // The collider the boss is hit through.
    platform::Collider2D* Collider() const;
    void SetColliderEnabled(bool on) const;
    // A missing part of the boss's scene: logged once per part, naming the boss; the boss
    // fights on without it.
    void WarnOnce(std::string_view part, std::string_view what);

    // The engine's hooks: creation, activation (the intro), deactivation and the per-frame
    // pause timer.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    // Room for what its first fight takes (the lists it saves), made by the level's build: a
    // boss copy is otherwise made at its first activation, in battle. Saves nothing.
    virtual void MakeRoom();

protected:
    // Whether the 2-s intro hands the table's health over; a boss that hands over its own
    // health for this fight says no, so the health is set once.
    virtual bool IntroHandsHealth() const { return true; }

    // The daily ramp of `templateBossDailyChallenger`.
    void Settemplate();
    // The pause timer of the per-frame step.
    void PauseTimer();

    // The three-wait attack cycle of the scripted bosses: clears `is1`, then three times waits
    // a random time from the entry's delay pair n (1, 2, 3) and launches attack n through
    // `launch`; sets `is1` as it launches the third, so the next cycle starts next frame.
    platform::Routine ThreeWaitCycle(std::function<void(int)> launch);

private:
    platform::Routine setfireRate();

    std::vector<std::string> warnedParts_;
    bool cacheSaved_ = false;
    bool warnedIndex_ = false;
};
