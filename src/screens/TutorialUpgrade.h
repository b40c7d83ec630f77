#pragma once

#include "platform/core/Component.h"

// The upgrade tutorial's pointer. So far which upgrade button it points at.
class TutorialUpgrade : public platform::Behaviour<TutorialUpgrade> {
public:
    // 0 the campaign upgrade button, 1 the boss one.
    int TypeOfBtn = 0;
};
