/*
 * Waits out a delay, switches on the next object, then watches the emitter's particle count and
 * jumps once after each burst has died.
 */
#include "foundation/SetPositonLoopPartical.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

void SetPositonLoopPartical::OnFirstFrame() { pt = GetComponent<ParticleSystem>(); }

void SetPositonLoopPartical::OnFrame() {
    // Never reset: a one-time start delay.
    CountDown2 += Time::deltaTime();
    if (CountDown2 <= fireRate) return;
    if (nextPrtical) nextPrtical->SetActive(true);
    if (!pt) return;
    const bool alive = pt->particleCount() > 0;
    if (!alive && ISpL) {
        ISpL = false;
        transform().SetPosition(Vector3(Random::Range(-2.5f, 2.5f), Random::Range(1.0f, 3.5f), 0.0f));
    }
    // Arms the next jump; without this latch an empty emitter would move on every frame.
    if (alive) ISpL = true;
}

void SetPositonLoopPartical::VisitRefs(RefVisitor& visitor) {
    visitor(pt);
    visitor(nextPrtical);
}
