#pragma once

#include "platform/core/Component.h"

// Clears the day's victory-gold tallies each time it is shown, once the daily gift has started.
class Reset_daily : public platform::Behaviour<Reset_daily> {
public:
    void OnActivate() override;
};
