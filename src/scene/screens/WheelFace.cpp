/*
 * Negates the wheel's angle for drawing, giving 0 without a wheel.
 */
#include "scene/screens/WheelFace.h"

#include "platform/wheel/WheelMiniGame.h"

using namespace platform;

namespace scene {

float WheelFace::Turn() const { return wheel ? -wheel->angle() : 0.0f; }

}  // namespace scene
