#pragma once

#include "platform/core/Component.h"

// An animation event's target that does nothing.
class GiatManHinh : public platform::Behaviour<GiatManHinh> {
public:
    void Giat() {}
};
