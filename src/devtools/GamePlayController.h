#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"

// The stand-alone shooting prototype's score and lives; it shares nothing with the battle.
class GamePlayController : public platform::Behaviour<GamePlayController> {
public:
    static inline GamePlayController* instance = nullptr;
    static constexpr int kMaxLives = 6;

    int playerScore = 0;
    int mang = 0;
    // Hits taken by the current red, blue and boss target, and red and blue kills.
    int red = 0, blue = 0, boss = 0, red1 = 0, blue1 = 0;
    platform::Ref<platform::Animator> _gameOverPanel, pause;
    platform::Ref<platform::Text> _scoreText, _endScoreText, _mang;
    platform::Ref<platform::GameObject> Player;

    void OnCreate() override;
    void OnFirstFrame() override { ShowCounts(); }
    void OnFrame() override { ShowCounts(); }
    void OnDestroy() override;

    void _MakeInstance();
    void _PlayerDied();
    void Pause();
    void Resume();
    void _RestartButton() {}
    void MainMenu() {}

private:
    void ShowCounts();
};
