#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class ParticleSystem;
}

// After a start delay, moves its particle emitter to a new random place each time its
// particles have all died.
class SetPositonLoopPartical : public platform::Behaviour<SetPositonLoopPartical> {
public:
    float CountDown2 = 0.0f;
    float fireRate = 0.0f;
    platform::Ref<platform::ParticleSystem> pt;
    platform::Ref<platform::GameObject> nextPrtical;
    bool ISpL = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;
};
