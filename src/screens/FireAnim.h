#pragma once

#include "platform/core/Component.h"

// The hangar's weapon preview. So far it keeps which fighter's weapon it shows.
class FireAnim : public platform::Behaviour<FireAnim> {
public:
    int fighter = -1;

    void FireNow(int type) { fighter = type; }
};
