#pragma once

#include <functional>
#include <span>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

class Object;
class Transform;
class TweenRunner;

// The tweens of the current world. Each shortcut starts a tween at once; it takes its start
// value when its delay is over (at its first step when it has none). Transform tweens have the
// transform as their target: destroying its object ends them quietly.
class Tweens {
public:
    // Position, world or local; the axis forms leave the other axes to whatever else moves them.
    static Tween Move(Transform& t, const Vector3& to, float duration, bool snapping = false);
    static Tween MoveX(Transform& t, float to, float duration, bool snapping = false);
    static Tween MoveY(Transform& t, float to, float duration, bool snapping = false);
    static Tween MoveZ(Transform& t, float to, float duration, bool snapping = false);
    static Tween LocalMove(Transform& t, const Vector3& to, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform& t, float to, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform& t, float to, float duration, bool snapping = false);
    static Tween LocalMoveZ(Transform& t, float to, float duration, bool snapping = false);

    // From where the object stands when the tween starts, through `points` in order. The path
    // copies the points; restart loops begin each lap where the first lap began.
    static Tween Path(Transform& t, std::span<const Vector3> points, float duration,
                      const PathOptions& options = {});
    static Tween LocalPath(Transform& t, std::span<const Vector3> points, float duration,
                           const PathOptions& options = {});

    // Local scale.
    static Tween Scale(Transform& t, float to, float duration);
    static Tween Scale(Transform& t, const Vector3& to, float duration);

    // Rotation to Euler angles in degrees, or to a quaternion the shortest way.
    static Tween Rotate(Transform& t, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Rotate(Transform& t, const Quaternion& to, float duration);
    static Tween LocalRotate(Transform& t, const Vector3& to, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, const Quaternion& to, float duration);

    // World position to `to`, in `count` hops that each rise `power` above the straight line.
    static Tween Jump(Transform& t, const Vector3& to, float power, int count, float duration,
                      bool snapping = false);

    // Shakes the local position in the x-y plane and returns it to where it was. `vibrato`:
    // shakes per second; `randomness`: degrees by which each shake may stray from the
    // opposite of the last; `fadeOut`: the shakes shrink to nothing by the end. Linear ease.
    static Tween ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    // Any value through a getter and a setter: colours and fades of sprites and interfaces,
    // anchored positions, volumes. Give it a target with SetTarget when the setter writes into
    // an object that may be destroyed.
    template <class Get, class Set>
    static Tween To(Get get, Set set, float to, float duration) {
        return MakeValue([get]() { return Color(get(), 0, 0, 0); },
                         [set](const Color& c) { set(c.r); }, Color(to, 0, 0, 0), duration);
    }
    template <class Get, class Set>
    static Tween To(Get get, Set set, const Vector2& to, float duration) {
        return MakeValue([get]() { Vector2 v = get(); return Color(v.x, v.y, 0, 0); },
                         [set](const Color& c) { set(Vector2(c.r, c.g)); }, Color(to.x, to.y, 0, 0), duration);
    }
    template <class Get, class Set>
    static Tween To(Get get, Set set, const Vector3& to, float duration) {
        return MakeValue([get]() { Vector3 v = get(); return Color(v.x, v.y, v.z, 0); },
                         [set](const Color& c) { set(Vector3(c.r, c.g, c.b)); }, Color(to.x, to.y, to.z, 0),
                         duration);
    }
    template <class Get, class Set>
    static Tween To(Get get, Set set, const Color& to, float duration) {
        return MakeValue([get]() { return Color(get()); }, [set](const Color& c) { set(c); }, to, duration);
    }

    static Sequence NewSequence();

    // Every running tween (nested ones are reached through their sequence) with the id, of the
    // target, or at all. With `complete`, each jumps to its end and runs its completion callback.
    // Each returns the number of tweens reached.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);

    static TweenRunner& runner();

private:
    static Tween MakeValue(std::function<Color()> get, std::function<void(const Color&)> set,
                           const Color& to, float duration);
};

}  // namespace platform
