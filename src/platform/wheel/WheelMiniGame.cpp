/*
 * Spins a wheel to a result chosen before it moves. Spin uses up an allowance, picks the segment
 * and works out the angle to stop at; OnFrame then eases the angle there and reports the segment,
 * while EmitDrawItems shows the current angle.
 */
#include "platform/wheel/WheelMiniGame.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/DrawList.h"

namespace platform {

bool WheelMiniGame::Spin() {
    if (spinning_ || spinsAllowed_ <= 0) return false;
    if (segmentCount <= 0) {
        Log::Warning("WheelMiniGame on \"", gameObject().name(), "\" has ", segmentCount,
                     " segments; it cannot spin");
        return false;
    }
    --spinsAllowed_;
    target_ = Random::Range(0, segmentCount);
    // Turn clockwise until the middle of the chosen segment stands under the pointer.
    const float seg = 360.0f / static_cast<float>(segmentCount);
    // With 10 segments and target 3, seg is 36 and rest is 360 - 126 = 234; SegmentAt(234) gets
    // 126 / 36 = 3.5, so 3 again.
    const float rest = Mathf::Repeat(360.0f - (seg * static_cast<float>(target_) + seg * 0.5f), 360.0f);
    // The way on from the present angle, kept within 0 to 360 so the wheel does not turn back:
    // from 234 to 18 it is 144.
    const float extra = Mathf::Repeat(rest - Mathf::Repeat(angle_, 360.0f), 360.0f);
    from_ = angle_;
    to_ = angle_ + 360.0f * static_cast<float>(fullTurns > 0 ? fullTurns : 0) + extra;
    elapsed_ = 0.0f;
    spinning_ = true;
    return true;
}

int WheelMiniGame::SegmentAt(float angle) const {
    if (segmentCount <= 0) return -1;
    const float seg = 360.0f / static_cast<float>(segmentCount);
    const float under = Mathf::Repeat(360.0f - Mathf::Repeat(angle, 360.0f), 360.0f);
    // Rounding could push the quotient up to segmentCount, so it is held to the last segment.
    return Mathf::Clamp(static_cast<int>(under / seg), 0, segmentCount - 1);
}

void WheelMiniGame::OnFrame() {
    if (!spinning_) return;
    elapsed_ += Time::deltaTime();
    const float t = spinDuration > 0.0f ? Mathf::Clamp01(elapsed_ / spinDuration) : 1.0f;
    const float eased = 1.0f - std::pow(1.0f - t, 3.0f);  // fast start, slow settle
    angle_ = from_ + (to_ - from_) * eased;
    if (t < 1.0f) return;
    angle_ = to_;
    spinning_ = false;
    lastSegment_ = target_;
    // The state is settled before the callback, which may therefore call Spin again.
    if (onSpinResult) onSpinResult(lastSegment_);
}

void WheelMiniGame::OnActivate() {
    if (!registered_) {
        world().Module<DrawList>().Register(*this);
        registered_ = true;
    }
}

void WheelMiniGame::OnDeactivate() {
    if (registered_) {
        world().Module<DrawList>().Unregister(*this);
        registered_ = false;
    }
}

void WheelMiniGame::EmitDrawItems(DrawList& list) {
    DrawItem item;
    item.space = DrawSpace::Screen;
    item.sprite = sprite;
    item.center = Vector2(transform().position());
    item.size = size;
    item.rotation = -angle_;
    item.source = Ref<GameObject>(&gameObject());
    list.Add(std::move(item));
}

}  // namespace platform
