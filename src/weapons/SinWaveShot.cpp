/*
 * Advances a centre point along the object's current up axis and places the object beside it,
 * offset by a sine along the right axis saved on the first frame.
 */
#include "weapons/SinWaveShot.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void SinWaveShot::OnFirstFrame() {
    // Starts the swing 0, 1 or 2 radians into the wave.
    rd = Random::Range(0, 3);
    pos = transform().position();
    axis = transform().right();
}

void SinWaveShot::OnFrame() {
    pos = pos + transform().up() * (Time::deltaTime() * MoveSpeed);
    const float phase = static_cast<float>(rd) + static_cast<float>(Time::time()) * frequency;
    transform().SetPosition(pos + axis * (magnitude * std::sin(phase)));
}
