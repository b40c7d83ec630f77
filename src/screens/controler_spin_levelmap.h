#pragma once

#include "platform/core/Component.h"

// The spin of a level button on the campaign map. So far its opening step only counts.
class controler_spin_levelmap : public platform::Behaviour<controler_spin_levelmap> {
public:
    int openCount = 0;

    void Open();
};
