#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/GameServices.h"

// The game-services driver: sign-in, score submission, the leaderboard screens and the
// player's rank, over the game-services SDK. The facade signs in and submits through it.
class GooglePlayServices : public platform::Behaviour<GooglePlayServices> {
  public:
    static inline GooglePlayServices* current = nullptr;

    // The last sign-in attempt succeeded.
    bool isConnected = false;
    // The player's rank from the latest completed rank load, whichever board it was.
    int Rank = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void SignInGPS();
    void ConnectGPS();
    void OnSignInResult(platform::GameServices::SignInStatus status);
    void OnGpsConnected();
    void OnGpsConnectFail();
    void SubmitScore(int64_t score, const std::string& leaderBoardId);
    void OnSubmitScoreSuccess();
    void OnSubmitScoreFailed();
    void ShowLeaderboardUI();
    void ShowLeaderboard(const std::string& leaderboardID);
    // Starts a rank load of the board; `loaded` hears whether the answer was valid and the
    // rank it gave (0 when the player has none there).
    void RetrieveInfor(const std::string& idLeaderboard, std::function<void(bool valid, int rank)> loaded = {});
    void Showleaderboard() {}
    void RetrieveRank() {}

    bool IsAuthenticated() const;
};
