#pragma once

#include "platform/core/Component.h"

// The daily video panel. So far the rewarded videos it was paid for, counted.
class SuperAds : public platform::Behaviour<SuperAds> {
  public:
    static inline SuperAds* curent = nullptr;
    int watched = 0;

    void OnCreate() override;
    void OnDestroy() override;
    // The reward of video 21.
    void WatchAds();
};
