#pragma once

#include "platform/core/Component.h"

// Makes the button of its object usable exactly while a rewarded video is ready.
class CheckShowBtnVideoAds : public platform::Behaviour<CheckShowBtnVideoAds> {
  public:
    // For editor-bound events.
    void CheckVid();
};
