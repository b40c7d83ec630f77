#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "progression/OpenLuckyBox.h"
#include "screens/FormBase.h"

// The lucky-box screen. So far its boxes by kind (0 to 4) and their refresh.
class FormLuckyBox : public platform::Behaviour<FormLuckyBox, FormBase> {
  public:
    std::vector<platform::Ref<OpenLuckyBox>> LuckyBox;

    // Refreshes the videos still needed and the gem prices; so far nothing to refresh.
    void UpdateVideoBox();
    // Redraws the box counters; so far there are none to draw.
    void UpdateLuckyBox() {}
};
