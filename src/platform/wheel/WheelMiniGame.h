#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/render/Drawable.h"

namespace platform {

// The lucky wheel: it turns only when a spin was allowed, lands on one of its segments and
// reports the segment's number. Segment 0 starts under the pointer at the top and the rest
// follow clockwise. Drawn on the interface at its object's position, read as pixels.
class WheelMiniGame : public Behaviour<WheelMiniGame>, public Drawable {
public:
    int segmentCount = 10;
    float spinDuration = 4.0f;  // seconds on the game clock
    int fullTurns = 5;          // whole turns before it settles
    std::string sprite = "lucky_wheel";
    Vector2 size = Vector2(600.0f, 600.0f);
    // Told the segment the wheel landed on.
    std::function<void(int segment)> onSpinResult;

    // Lets the wheel turn once more. Allowances add up, so a spin paid for is never lost.
    void allowOneSpin() { ++spinsAllowed_; }
    // The player's turn of the wheel: false when no spin is allowed or it is still turning.
    bool Spin();

    bool isSpinning() const { return spinning_; }
    int spinsAllowed() const { return spinsAllowed_; }
    int lastSegment() const { return lastSegment_; }
    // Degrees turned clockwise since it was made.
    float angle() const { return angle_; }
    // The segment under the pointer at wheel angle `angle`.
    int SegmentAt(float angle) const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void EmitDrawItems(DrawList& list) override;

private:
    int spinsAllowed_ = 0;
    bool spinning_ = false;
    bool registered_ = false;
    float angle_ = 0.0f;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float elapsed_ = 0.0f;
    int target_ = -1;
    int lastSegment_ = -1;
};

}  // namespace platform
