/*
 * Replaces the line's fixed heading with a fresh aim per bullet, falling back to that heading
 * without an active target.
 */
#include "platform/bullets/LinearLockOnShot.h"

namespace platform {

float LinearLockOnShot::BulletAngle(int /*index*/, float lineAngle) const { return AimAngle(lineAngle); }

}  // namespace platform
