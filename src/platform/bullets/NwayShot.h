#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// Fans of `wayNum` bullets `betweenAngle` apart around `centerAngle`, line after line until
// `bulletNum` bullets have left, `nextLineDelay` seconds between lines. Aimed, the fan is
// centred on the target.
class NwayShot : public Behaviour<NwayShot, BaseShot> {
public:
    int wayNum = 5;
    float centerAngle = 180.0f;
    float betweenAngle = 10.0f;
    float nextLineDelay = 0.1f;
    bool aiming = false;

protected:
    void Fire() override;
    // The centre of line `line`, which began `elapsed` seconds into the volley.
    virtual float LineCenter(int line, float elapsed) const;

private:
    void FireLine(int line, int count, float elapsed);
    Routine Lines(int lines);
};

}  // namespace platform
