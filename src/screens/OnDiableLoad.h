#pragma once

#include "platform/core/Component.h"

// The game's start-up step: it opens on the home screen with the level state reset.
class OnDiableLoad : public platform::Behaviour<OnDiableLoad> {
public:
    void OnFirstFrame() override { ResetFirst(); }

    void ResetFirst();
};
