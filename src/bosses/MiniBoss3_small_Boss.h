#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Rigidbody2D;
struct Collision2D;
}  // namespace platform

class Done_GameController;

// On each small boss of `MiniBoss3`: faces its flight after a bounce and sounds it.
class MiniBoss3_small_Boss : public platform::Behaviour<MiniBoss3_small_Boss> {
public:
    platform::Ref<platform::Rigidbody2D> rigidbody2;
    platform::Ref<Done_GameController> controller;

    void OnCreate() override;
    void OnCollisionExit(const platform::Collision2D& collision) override;
    void VisitRefs(platform::RefVisitor& visitor) override { visitor(rigidbody2); }
};
