#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

// The services facade. So far which leaderboard it offers and a record of the scores and
// analytics events handed to it.
class Dorv_Interface : public platform::Behaviour<Dorv_Interface> {
public:
    static inline Dorv_Interface* Current = nullptr;

    std::string showRankMode;
    std::string panel;
    // ("totalscore", "totalstar", "highscore200") at each submission.
    std::vector<std::vector<int>> submittedScores;
    std::vector<int> loggedLevels;
    std::vector<std::pair<std::string, int>> loggedEvents;
    // A cross-promotion offer is available.
    bool PushState = false;
    // So far the interstitials asked for and the cross-promotion panels shown are counted.
    int interstitialsAsked = 0;
    int pushShown = 0;

    void ShowInterstitialAd();
    // Shows the cross-promotion panel when an offer is available.
    void EnablePush();

    void OnCreate() override;
    void OnDestroy() override;

    // Reports the campaign, boss and endless scores to the leaderboards.
    void SubmitScore();
    // The first arrival at a campaign level.
    void LogLevel(int level);
    void LogEventInt(const std::string& name, int value);
    void LogEventString(const std::string& name);
    // The analytics event of a revive paid with currency.
    void Respawn();

    // A rewarded video for reward `id`; true when one opened. So far the ad driver is a
    // switch: with `rewardedReady` clear no video is ready and no callback runs.
    bool rewardedReady = false;
    int rewardId = -1;
    bool ShowVideoAd(int id, std::function<void()> callback, std::function<void()> failCallback = {});
    // Grants the reward of the stored reward id once its video was watched.
    void OnRewardAdcallback();
};
