/*
 * Computes target points and builds tweens for boss movement without state of its own; a spin is
 * found again through the tween id derived from its transform.
 */
#include "bosses/BossMoves.h"

#include "battle/Done_GameController.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

Vector3 BossMoves::RandomPoint(float xMin, float xMax, float yMin, float yMax) {
    const float factor = Done_GameController::heSoTiLeManHinh;
    const float x = Random::Range(xMin, xMax) * factor;
    // With factor 1.25, x = 2 becomes 2.5 and y = 5 becomes 4. A zero factor leaves y undivided,
    // while x becomes 0.
    const float y = Random::Range(yMin, yMax) / (factor == 0.0f ? 1.0f : factor);
    return Vector3(x, y, 0.0f);
}

Tween BossMoves::RandomMove(Transform& t, float xMin, float xMax, float yMin, float yMax, float seconds,
                            float timeFactor) {
    return Tweens::Move(t, RandomPoint(xMin, xMax, yMin, yMax), seconds * timeFactor);
}

Vector3 BossMoves::DashTarget(const Vector3& from, const Vector3& target) {
    const Vector3 d = target - from;
    const float length = d.magnitude();
    if (length <= 0.0f) return from;
    // From (0,0) toward (3,4) the length is 5, so the dash ends at (6,8), past the target.
    return from + d * (10.0f / length);
}

void BossMoves::RotatedScaled(std::span<const Vector3> points, int k, int j, float b, std::vector<Vector3>& out) {
    out.clear();
    const int n = static_cast<int>(points.size());
    if (n == 0) return;
    const float s = 1.0f + static_cast<float>(j) * b;
    // The second modulo brings a negative k into range: with n = 5 and k = -1 the start is 4.
    const int start = ((k % n) + n) % n;
    for (int i = 0; i < n; ++i) out.push_back(points[static_cast<size_t>((start + i) % n)] * s);
}

Tween BossMoves::EndlessSpin(Transform& t, float secondsPerTurn, bool clockwise) {
    StopSpin(t);
    Vector3 to = t.localEulerAngles();
    to.z += clockwise ? -360.0f : 360.0f;
    // A full turn ends in the same orientation, so FastBeyond360 is needed to travel it rather
    // than take the short way.
    return Tweens::LocalRotate(t, to, secondsPerTurn, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .SetId(TweenId(t))
        .SetTarget(t);
}

void BossMoves::StopSpin(Transform& t) { Tweens::Kill(TweenId(t)); }
