#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class GameObject;
class Rigidbody2D;
}  // namespace platform

class Done_DestroyByContact;
class MiniBoss13;

// The homing bullet of mini-boss 13: it steers toward the fighter inside the central play box
// and away toward a point above the screen outside it, can be shot down through its own health
// and bursts by itself after its lifetime. Its health sets `TimeToDisable` to `Wait1` when it
// is shot down, so it ends on its next frame.
class BulleBoss13 : public platform::Behaviour<BulleBoss13> {
  public:
    static constexpr float kBoxX = 3.0f, kBoxY = 6.0f;

    float velospeed = 600.0f;  // turn factor
    float velo = 15.0f;        // speed
    platform::Ref<platform::Rigidbody2D> rb;
    int gocbay = 90;  // the nose's angle from the right axis toward the up axis, degrees
    platform::Ref<platform::GameObject> closest;
    platform::Vector2 point2Target;
    // Lifetime in seconds, set by its boss.
    float Wait1 = 0.0f;
    platform::Ref<MiniBoss13> boss13;
    // Seconds alive.
    float TimeToDisable = 0.0f;
    bool Run = false;
    platform::Ref<Done_DestroyByContact> Mau;
    float MauBullet = 0.0f;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void Free_Move();

  private:
    void SteerToward(platform::Vector2 point);
    void Rest();
};
