#pragma once

#include "platform/bullets/LinearShot.h"

namespace platform {

// A line that stays locked on its target: each bullet is aimed afresh as it leaves.
class LinearLockOnShot : public Behaviour<LinearLockOnShot, LinearShot> {
public:
    LinearLockOnShot() { aiming = true; }

protected:
    float BulletAngle(int index, float lineAngle) const override;
};

}  // namespace platform
