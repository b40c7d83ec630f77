/*
 * A single-instance component that keeps the gift templates next to the tables deciding when each
 * is due. Spaw answers a wave start and OnFrame the timed help; both go through the private
 * routines, which share Drop.
 */
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Done_GameController;

// Hands the player teaching and helping pickups as enemy waves start: bullet levels below a
// wave's minimum, the first play's power-up, fighter introductions, and the free daily
// challenge's timed help.
class GivePresentToIntroduce : public platform::Behaviour<GivePresentToIntroduce> {
public:
    static constexpr int kIntroductions = 4;
    static constexpr int kMinimumWaves = 11;

    static inline GivePresentToIntroduce* Current = nullptr;
    // Static, so it outlives an instance; OnFirstFrame clears it. Once Give has set it,
    // SpawFighterIntroduce starts no further introduction.
    static inline bool isGiven = false;

    platform::Ref<Done_GameController> control;
    // Fighter, Lv, wave and HasFighter are parallel: entry i of each belongs to the same
    // introduction.
    std::array<platform::Ref<platform::GameObject>, kIntroductions> Fighter;
    std::array<int, kIntroductions> Lv{};
    std::array<int, kIntroductions> wave{};
    std::array<std::string, kIntroductions> HasFighter;
    std::array<float, 7> DameGivePresentToIntroduce{1, 1, 1, 1, 1, 1, 1};
    // Lowest dan by wave index, before congthem is added.
    std::array<int, kMinimumWaves> CapDoDanToiThieu{};
    platform::Ref<platform::GameObject> B;
    platform::Ref<platform::GameObject> P;
    // Parent of the spawned gifts, taken from the controller at the first frame.
    platform::Ref<platform::Transform> chuadan;
    int congthem = 0;
    bool isHelpDailyChallengerFree = false;
    float Add = 0.0f;
    int RD = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Spaw();
    static int congthem2(int level);

private:
    void SpawB();
    void SpawP();
    void SpawFighterIntroduce();
    platform::Routine GiveB();
    platform::Routine GiveP();
    platform::Routine Give(int i);
    platform::GameObject* Drop(platform::GameObject* prefab, float scale);
    Done_GameController* Controller() const;
};
