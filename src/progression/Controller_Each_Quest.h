#pragma once

#include "platform/core/Component.h"

// One quest row. So far its refresh.
class Controller_Each_Quest : public platform::Behaviour<Controller_Each_Quest> {
public:
    int num_quest = 0;

    // Refreshes the row; so far a row has no progress to show.
    void SetProgress();
};
