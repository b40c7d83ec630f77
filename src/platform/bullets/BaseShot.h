#pragma once

#include <string>

#include "platform/bullets/PatternBullet.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class ShotController;
class Transform;

// A bullet pattern: what one entry of a shot controller fires. Kinds derive from it and say
// where each bullet goes; bullets leave from the shot's own position. Angles are degrees,
// 0 up the screen, counter-clockwise, 180 straight down.
class BaseShot : public Component {
public:
    BaseShot() = default;
    // A copy keeps the settings, not the volley under way or the controller it last served.
    BaseShot(const BaseShot& o);

    int bulletNum = 10;
    float bulletSpeed = 2.0f;
    float accelerationSpeed = 0.0f;
    float accelerationTurn = 0.0f;
    bool useAutoRelease = false;
    float autoReleaseTime = 10.0f;
    std::string bulletSprite = "pattern_bullet";
    std::string firingSound;
    // What aimed kinds aim at and homing bullets chase: the player's ship, set by the game.
    // Without one, or while it is inactive, aimed kinds use their own angles.
    Ref<Transform> targetTransform;

    // Fires one volley with bullets from the controller's pool. A volley still under way
    // is not started again.
    void Shot(ShotController& controller);
    // The same with the controller on this object or above it.
    void Shot();
    // Ends a volley under way; bullets already fired fly on.
    void StopShot();
    bool shooting() const { return static_cast<bool>(volley_); }
    int shotsFired() const { return shotsFired_; }

    void OnDeactivate() override;
    void VisitRefs(RefVisitor& visitor) override;

protected:
    // The kind's volley; its first bullets leave at once. A kind that fires over time runs
    // the rest as a routine started with StartVolley.
    virtual void Fire() = 0;

    void StartVolley(Routine routine);

    // One bullet along `angle` at `speed`, with the common settings; null without a pool.
    PatternBullet* FireBullet(float angle, float speed);
    // The motion FireBullet gives; kinds that add homing or swing adjust it.
    virtual BulletMotion MotionFor(float angle, float speed) const;
    PatternBullet* FireBullet(const BulletMotion& motion);
    // The angle toward the target, or `fallback` without a usable one.
    float AimAngle(float fallback) const;
    Transform* activeTarget() const;

private:
    void PlayFiringSound();

    Ref<ShotController> controller_;
    RoutineHandle volley_;
    int shotsFired_ = 0;
};

}  // namespace platform
