/*
 * Names two ad kinds; a value other than Interstitial reads as "RewardedVideo".
 */
#pragma once

namespace QVNetWork {

enum class AdsType { RewardedVideo = 0, Interstitial = 1 };

inline const char* ToString(AdsType t) {
    return t == AdsType::Interstitial ? "Interstitial" : "RewardedVideo";
}

}  // namespace QVNetWork
