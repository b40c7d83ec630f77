/*
 * ControlSpeed gives the object its velocity and lifetime, and OnFrame then moves it through Pass,
 * either straight or towards the ship. Show raises a flag on the controller after a delay; Pass
 * reads that flag near the ship and slows time, and OnDeactivate lowers it again.
 */
#include "battle/MoveInLine.h"

#include <cmath>
#include <limits>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace {
constexpr float kMagnetSpeed = 5.0f;
constexpr float kLifetimeDistance = 11.0f;
}  // namespace

void MoveInLine::OnCreate() {
    controller = Done_GameController::Current;
    afterTime = GetComponent<DestroyAfterTime>();
}

void MoveInLine::ControlSpeed(float vx, float vy) {
    speedx = vx;
    speedy = vy;
    if (afterTime)
        afterTime->OldTimeToLive = vy == 0.0f ? std::numeric_limits<float>::infinity() : kLifetimeDistance / std::fabs(vy);
    const bool firstPlay = Store::GetInt("level_name") == 0 && Store::GetInt("damua1") == 0 && !Store::HasKey("TutorialStart");
    // Both stored values must be nonzero; while either is 0, a first play still arms the slow
    // motion.
    const bool tutorialDropsDone = Store::GetInt("SpawPtutorial") != 0 && Store::GetInt("SpawBtutorial") != 0;
    if (firstPlay && !tutorialDropsDone) StartRoutine(Show());
    if (isCertaintyMoveToPlayer) StartRoutine(Show());
}

Routine MoveInLine::Show() {
    co_await Seconds(2.0f);
    if (controller) controller->isTimeScaleByTutorial = true;
}

void MoveInLine::OnDeactivate() {
    if (controller) controller->isTimeScaleByTutorial = false;
}

void MoveInLine::OnFrame() {
    // Per frame, so kept below the default log filter.
    Log::Debug("Time_TimeScale ", Time::scale());
    Pass(isMoveToPlayer ? 4.0f : -1.0f);
    // This is a second step in the same frame, so outside the radius the object covers its
    // straight distance twice.
    if (isCertaintyMoveToPlayer) Pass(6.0f);
}

void MoveInLine::StraightStep() {
    const float dt = Time::deltaTime();
    transform().SetLocalPosition(transform().localPosition() + Vector3(speedx * 1.25f * dt, speedy * 1.15f * dt, 0.0f));
}

// One step: the magnet within `radius` of the ship (none for a negative radius), else straight.
void MoveInLine::Pass(float radius) {
    GameObject* ship = controller ? controller->player.get() : nullptr;
    if (radius < 0.0f || !ship) {
        StraightStep();
        return;
    }
    const Vector3 here = transform().position();
    const Vector3 there = ship->transform().position();
    const float dx = there.x - here.x, dy = there.y - here.y;
    if (std::sqrt(dx * dx + dy * dy) > radius) {
        StraightStep();
        return;
    }
    // Slowing happens only inside the radius, and before the death check.
    // PlayerControll::dieukhien sets the scale back to 1 when a touch steers.
    if (controller->isTimeScaleByTutorial) Time::SetScale(0.1f);
    if (controller->isPlayerDie) {
        StraightStep();
        return;
    }
    const float reach = kMagnetSpeed * Time::deltaTime();
    const Vector3 gap = there - here;
    const float d = gap.magnitude();
    // The last step lands exactly on the ship; this also covers a distance of zero.
    transform().SetPosition(d <= reach ? there : here + gap * (reach / d));
}
