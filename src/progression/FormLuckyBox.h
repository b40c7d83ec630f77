#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "progression/OpenLuckyBox.h"
#include "screens/FormBase.h"

// The lucky-box screen. So far its boxes by kind (0 to 4) and the counter refresh.
class FormLuckyBox : public platform::Behaviour<FormLuckyBox, FormBase> {
  public:
    std::vector<platform::Ref<OpenLuckyBox>> LuckyBox;
    // Redraws the box counters; so far there are none to draw.
    void UpdateLuckyBox() {}
};
