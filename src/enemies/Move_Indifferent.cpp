/*
 * Counts frame time and, once the interval has passed, gives every child of `Group` its own random
 * landing point and jump height.
 */
#include "enemies/Move_Indifferent.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void Move_Indifferent::OnFrame() {
    CountDown2 += Time::deltaTime();
    if (!(CountDown2 > fireRate)) return;
    // Restarting from zero drops the overshoot, so the real interval is slightly longer than
    // `fireRate`.
    CountDown2 = 0.0f;
    if (!Group) return;
    Transform& g = Group->transform();
    for (int i = 0; i < g.childCount(); ++i) {
        const float x = Random::Range(-3.0f, 3.0f);
        const float y = Random::Range(-5.0f, 5.0f);
        const float height = Random::Range(1.0f, 2.0f);
        Tweens::Jump(*g.GetChild(i), Vector3(x, y, 0.0f), height, 1, 2.0f);
    }
}
