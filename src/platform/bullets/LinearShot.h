#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// A line of `bulletNum` bullets along `angle`, one every `betweenDelay` seconds. Aimed, the
// line is aimed at the target once, as it begins.
class LinearShot : public Behaviour<LinearShot, BaseShot> {
public:
    float angle = 180.0f;
    float betweenDelay = 0.1f;
    bool aiming = false;

protected:
    void Fire() override;
    // The heading of bullet `index`; `lineAngle` is the one chosen as the line began.
    virtual float BulletAngle(int index, float lineAngle) const;

private:
    Routine Bullets(float lineAngle);
};

}  // namespace platform
