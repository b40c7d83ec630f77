/*
 * Rewrites the score and life texts on the first and each later frame, and drives the game-over
 * display and the time scale.
 */
#include "devtools/GamePlayController.h"

#include <algorithm>
#include <string>

#include "platform/core/Time.h"

using namespace platform;

void GamePlayController::OnCreate() {
    mang = 3;
    _MakeInstance();
}

void GamePlayController::OnDestroy() {
    // Only the registered object clears the pointer, so destroying a duplicate leaves the first
    // one in place.
    if (instance == this) instance = nullptr;
}

void GamePlayController::_MakeInstance() {
    if (!instance) instance = this;
}

void GamePlayController::ShowCounts() {
    if (_scoreText) _scoreText->SetText(std::to_string(playerScore));
    if (_mang) _mang->SetText(std::to_string(mang));
    mang = std::clamp(mang, 0, kMaxLives);
}

void GamePlayController::_PlayerDied() {
    if (_gameOverPanel) _gameOverPanel->Play("GameOver");
    if (_endScoreText) _endScoreText->SetText(std::to_string(playerScore));
    if (_scoreText) _scoreText->gameObject().SetActive(false);
}

void GamePlayController::Pause() { Time::SetScale(0.0f); }

void GamePlayController::Resume() { Time::SetScale(1.0f); }
