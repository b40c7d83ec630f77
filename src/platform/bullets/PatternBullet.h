#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Drawable.h"

namespace platform {

class Collider2D;
class ShotController;
class Transform;

// How a fired bullet moves. Angles are degrees, 0 up the screen, counter-clockwise
// (90 left, 180 down); speeds are world units per second.
struct BulletMotion {
    float angle = 180.0f;
    float speed = 1.0f;
    float accelerationSpeed = 0.0f;  // added to the speed each second
    float accelerationTurn = 0.0f;   // added to the angle each second
    // Homing: the heading turns toward the target at most this many degrees a second.
    Ref<Transform> homingTarget;
    float homingAngleSpeed = 0.0f;
    // Sine wave: the bullet swings across its path, `sineWaveRangeSize` wide from side to
    // side, `sineWaveSpeed` degrees of phase a second.
    bool sineWave = false;
    float sineWaveSpeed = 0.0f;
    float sineWaveRangeSize = 0.0f;
    bool useAutoRelease = false;
    float autoReleaseTime = 0.0f;
};

// A bullet of the pattern library, moved by its transform. Its controller's pool makes it,
// hands it out and takes it back; it is never destroyed while its controller lives. The
// controller draws its live bullets in one go; a bullet outliving its controller draws itself.
// Its hit circle (a circle trigger on it or on a child at its centre) is a swarm member of the
// physics, told of each move here, so thousands in flight cost no physics walk of their own.
class PatternBullet : public Behaviour<PatternBullet>, public Drawable {
public:
    PatternBullet() = default;
    // A copy is a new, idle bullet that belongs to no pool.
    PatternBullet(const PatternBullet& o);

    std::string sprite;                    // drawn as this procedural sprite; empty draws nothing
    Vector2 size = Vector2(0.25f, 0.25f);  // world units
    Color color = Color::white();
    int sortingLayer = 0;
    int sortingOrder = 0;

    void Launch(const BulletMotion& motion);
    const BulletMotion& motion() const { return motion_; }
    float angle() const { return motion_.angle; }
    float speed() const { return motion_.speed; }
    float lifetime() const { return lifetime_; }
    bool inFlight() const { return inFlight_; }

    // Back to the pool it came from; a bullet whose controller is gone is destroyed.
    // Releasing an idle bullet does nothing.
    void Release();
    // Releases the pattern bullet that `object` is or belongs to (the object itself or the
    // nearest parent with a bullet). False, with a warning, when there is none.
    static bool ReleaseToPool(GameObject& object);

    // Unit heading of an angle in the library's convention.
    static Vector2 Direction(float angle);
    // The angle that points from `from` to `to`, in [0, 360).
    static float AngleBetween(Vector2 from, Vector2 to);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void EmitDrawItems(DrawList& list) override;

private:
    friend class BulletPool;

    // Its controller is gone: it flies on alone and draws itself.
    void Orphan();
    void SetDrawn(bool drawn);
    void FindHit();
    void PlaceHit(const Vector3& position);

    BulletMotion motion_;
    Ref<ShotController> owner_;
    Ref<Collider2D> hit_;
    Vector3 pathPosition_;  // where the bullet would be without its sine swing
    float lifetime_ = 0.0f;
    float shownAngle_ = 0.0f;  // the heading the transform was last turned to
    size_t poolIndex_ = 0;
    bool inFlight_ = false;
    bool orphan_ = false;
    bool registered_ = false;
    bool hitFound_ = false;
    bool unplaced_ = false;  // made ahead under the pool's holder; moved to its parent when first taken
};

}  // namespace platform
