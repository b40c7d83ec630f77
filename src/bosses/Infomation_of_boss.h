#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioSource;
class GameObject;
class Transform;
}  // namespace platform

class Done_GameController;

// What a boss carries around it: the boss music while it is on screen, a pickup of one of the
// player's own fighters every few seconds, and the endless gem roll at its death.
class Infomation_of_boss : public platform::Behaviour<Infomation_of_boss> {
public:
    static constexpr int kFighters = 7;
    static constexpr float kMiniBossDropSeconds = 10.0f;
    static constexpr float kPickupScale = 0.15f;

    float delay_each_turn_fire = 2.5f;  // half a boss's drop period
    std::vector<platform::Ref<platform::GameObject>> type;  // pickup template by fighter 0..6
    platform::Ref<platform::Transform> chuadan;
    platform::Ref<platform::AudioSource> Boss;
    platform::Ref<platform::AudioSource> InGame;
    std::vector<platform::Ref<platform::AudioSource>> Mini_Boss_sound;
    int NoOfBoss = 0;
    platform::Ref<Done_GameController> controller;
    int NoOfMusicBoss = 0;  // 0 the boss music, n the mini-boss music n
    int WaveEndLess = 0;
    int LevelOfDifficultBoss = 0;
    float ProbabilityGiveGems = 0.0f;
    int CountGemGive = 0;
    std::vector<int> ListBoster;
    bool isrd = true;
    bool isMiniBoss = false;

    // Room for what its making copies in (the pickup draw's list, the mini-boss music), made
    // by the level's build: a boss copy is otherwise made at its first activation, in battle.
    void MakeRoom(const Done_GameController* battle);
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void GiveGemOnBossEndLess();

private:
    platform::AudioSource* ThemeMusic() const;
    platform::Routine DropTimer();
    void Drop();
};
