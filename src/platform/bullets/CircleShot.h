#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// `bulletNum` bullets at once, evenly round the circle from straight up.
class CircleShot : public Behaviour<CircleShot, BaseShot> {
protected:
    void Fire() override;
};

}  // namespace platform
