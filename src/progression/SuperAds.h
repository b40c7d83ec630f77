#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class Done_GameController;
class Dorv_Interface;

// The daily video panel: up to 20 rewarded videos a day for gold, and a milestone bar whose
// four boxes (10, 20, 50, 100 videos) pay once per cycle; the 100-video box starts the next.
class SuperAds : public platform::Behaviour<SuperAds> {
  public:
    static inline SuperAds* curent = nullptr;
    static constexpr int kVideosPerDay = 20;
    static constexpr int kWatchRewardId = 21;

    platform::Ref<Done_GameController> controller;
    platform::Ref<platform::Text> countVideoPerDay;
    platform::Ref<platform::GameObject> watchAdsPerday;
    platform::Ref<platform::GameObject> UnWatchAdsPerday;
    std::array<platform::Ref<platform::Text>, 4> countVideoBigAds;
    std::array<platform::Ref<platform::GameObject>, 4> tick;
    std::array<platform::Ref<platform::GameObject>, 4> lightBox;
    platform::Ref<platform::Image> progress;
    platform::Ref<Dorv_Interface> cC_Interface;
    const std::array<int, 4> mauSo = {10, 20, 50, 100};
    std::vector<std::string> kk;
    std::vector<int> ss;
    std::vector<std::string> TypeEarnBigAds;
    std::vector<int> slEarnBigAds;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // The watch button: asks for video 21.
    void RequestVideo();
    // The reward of video 21.
    void WatchAds();
    void UpdateAds();
    void ResetAdsNewDay();
    void EarnBigAds(int no);
    void UpdateBigAds();
    void SetBoxLightDard(int count);
    void UpdateTick();
    void ResetBigAds();

    // The bundle of milestone box `no` (0..3).
    static void Bundle(int no, std::vector<std::string>& keys, std::vector<int>& amounts);

    // Set by the watch button's request; each request pays one video.
    bool requested = false;
};
