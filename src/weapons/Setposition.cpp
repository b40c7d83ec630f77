/*
 * Spawns bullets under this object, then sets its children on a ring by child index.
 */
#include "weapons/Setposition.h"

#include <cmath>
#include <numbers>

#include "foundation/ObjectPool.h"
#include "platform/core/Transform.h"

using namespace platform;

void Setposition::Instan(int count) {
    Transform& t = transform();
    for (int i = 0; i < count; ++i) {
        GameObject* o = ObjectPool::Spawn(bulet.get(), t.position(), t.rotation());
        if (!o) continue;
        o->transform().SetParent(&t, true);
        o->transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    }
    const float z = t.localPosition().z;
    const float r = static_cast<float>(R);
    // Children already present take the first places. The childCount limit covers spawns that
    // failed. With count 4 and R 30, child 1 sits at 90 degrees, (0, 30).
    for (int i = 0; i < count && i < t.childCount(); ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        t.GetChild(i)->SetLocalPosition(Vector3(std::cos(angle) * r, std::sin(angle) * r, z));
    }
}
