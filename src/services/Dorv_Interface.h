#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/sdk/InAppReview.h"

namespace platform {
class AudioSource;
class Image;
class Text;
}  // namespace platform
class ControlSkin;
class Done_GameController;
class PopupPaper;
class UIcontroler;
class watchtoEarnCoins;

// The services facade: ads, analytics events, game services, cross-promotion and the review
// prompt, all asked for through `Current`. A watched rewarded video becomes the reward of its
// reward id here.
class Dorv_Interface : public platform::Behaviour<Dorv_Interface> {
  public:
    static inline Dorv_Interface* Current = nullptr;

    platform::Ref<PopupPaper> language;
    // Reward id of the video now being shown (the latest one the ad driver accepted).
    int RewardId = 0;
    float propo_sale = 0.0f;
    bool SaleState = false;
    std::vector<std::string> linkApp;
    std::vector<std::string> linkIcon;
    std::string UrlMoreGame;
    std::string UrlIconMoreGame;
    int coinRewardPush = 1500;
    platform::Ref<platform::Image> IconObj;
    // Sprite names of the downloaded more-games icons.
    std::vector<std::string> iconArray;
    std::string UrlPush;
    std::string UrlIconPush;
    std::string NamePush;
    // A cross-promotion offer is available.
    bool PushState = false;
    platform::Ref<platform::AudioSource> muathanhcong;
    platform::Ref<UIcontroler> UI;
    platform::Ref<Done_GameController> controller;
    platform::Ref<platform::AudioSource> gold;
    platform::Ref<watchtoEarnCoins> watch;
    platform::Ref<platform::GameObject> Push_panel;
    platform::Ref<platform::Text> push_name;
    platform::Ref<platform::Text> push_coin;
    platform::Ref<platform::Image> push_avt;
    int statusPush = 0;
    platform::Ref<ControlSkin> controlSkin;
    // Keys and amounts of the latest reward fly-in.
    std::vector<std::string> kk;
    std::vector<int> ss;
    platform::Ref<platform::GameObject> SignInBtn;
    platform::Ref<platform::GameObject> WorldRankText;
    platform::Ref<platform::GameObject> WorldRankBossText;
    platform::Ref<platform::GameObject> WorldRankEndlessText;
    std::string showRankMode = "Campaign";
    int Rank = 0;
    // The launch overlay has not finished yet.
    bool isJustLaunch = true;
    std::string panel = "default";
    int countIconCreate = 0;
    int numbLinkApp = -1;
    // A review request began less than 2 s ago.
    bool isRateProgress = false;
    // The in-app review SDK and its review information, while a review request runs.
    platform::InAppReview* reviewManager = nullptr;
    std::optional<platform::InAppReview::ReviewInfo> reviewInfo;

    // The three leaderboards (settings of the game-services account).
    std::string leaderboardCampaign;
    std::string leaderboardBoss;
    std::string leaderboardEndless;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

    // Rewarded videos. `callback` runs when a video that earned its reward closes,
    // `failCallback` when it closes without it; with no video ready nothing happens. True
    // when a video opened (or the developer switch granted the reward at once).
    bool ShowVideoAd(int id, std::function<void()> callback,
                     std::function<void()> failCallback = {});
    // Grants the reward of `RewardId`, counts the view and refreshes the coin bar.
    void OnRewardAdcallback();
    // The facade's own reward handler as a completion callback; safe after the facade is gone.
    std::function<void()> RewardCallback();
    void ShowInterstitialAd();
    void ShowAppOpenAd();

    // View counters.
    void LogReward();
    void LogInter();
    void FireEventShowInterAds();
    void FireEventShowRewardAds();

    // Analytics: events without parameters reach analytics and the social network's app
    // events; with an integer parameter ("number"), analytics only.
    void LogEvent(const std::string& eventName);
    void LogEventString(const std::string& str);
    void LogEventInt(const std::string& name, int level);
    bool isUS_User() const;

    // Counting and one-event operations.
    void LogCountPlay();
    void LogLevel(int level);
    void LogPassLevel(int level);
    void LogSessionStart();
    void LogFinishTutorial();
    void LogDailyGift(int day);
    void LogInFb();
    void Respawn();
    void Upgrade_By_Currency();
    void UpgradePowerFighter(int FighterNumber);
    void UpgradeLimitLevelFighter(int FighterNumber);
    void LogOpenLucKyBoxByVideo(int a);
    void LogX2coin();
    void UpgradeByVideo();
    void RandomCoinVideo();
    void LogX2DailyGift();

    // Game services: sign-in (with the panel that asked), the leaderboards and the world rank.
    void SignInGPS(const std::string& _panel);
    void SignInLeaderboard();
    void ShowLeaderboard();
    void OnPlayerConnected();
    // Reports the campaign, boss and endless scores to the leaderboards.
    void SubmitScore();
    // Shows the rank of `showRankMode` once its board's load returns.
    void ShowRank();

    // Cross-promotion: the more-games icon and the promoted app's panel.
    platform::Routine GeneralIcon();
    void RandomApp();
    platform::Routine createIcon();
    platform::Routine ContinueRandomApp();
    void randomOnListLoaded();
    void ShowIcon(const std::string& sprite);
    void clickMoreGame();
    // Shows the cross-promotion panel when an offer is available.
    void EnablePush();
    platform::Routine create_push_icon();
    void click_download_push();
    // The five promotion values from the build's settings.
    void HandleRemoteUpdate();

    // The review prompt: opens the store page and keeps app-open ads away for 2 s.
    void RateInApp();
    void ShowReviewInApp();
    void DelayChangerateProgress();

  private:
    platform::Routine WaitReview();
    platform::Routine DelayChangeRateProgress();
    void InitReviewAndroid();
    platform::Routine WaitInit();
    std::string CalculatingText() const;
    // The board whose rank is awaited, and the board whose rank the texts show.
    std::string rankBoard_;
    std::string rankShownFor_;

    // Reward grants of the table.
    void ShopStyleGrant(int id);
    void RandomCoins();
    void FlyIn(const std::string& key, int amount);
    // "newestLevel" shared by both level events.
    void LogNewestLevel(int level, const std::string& prefix);
    platform::Routine AppOpenAfterDelay();
};
