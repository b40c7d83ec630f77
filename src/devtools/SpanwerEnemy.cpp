/*
 * A routine waits, clones one randomly chosen template at the spawner's height and rotation, then
 * starts itself again.
 */
#include "devtools/SpanwerEnemy.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using namespace platform;

void SpanwerEnemy::OnFirstFrame() {
    // A box assigned beforehand wins; otherwise the object's own is looked up.
    if (!_box) _box = GetComponent<BoxCollider2D>();
    StartRoutine(Spanwer());
}

Routine SpanwerEnemy::Spanwer() {
    co_await Seconds(static_cast<float>(Random::Range(1, 2)));
    if (!_enemies.empty() && _box) {
        const float half = _box->size().x * 0.5f;
        const Vector3 here = transform().position();
        // Across the box's width about the world's x = 0, as the prototype always did.
        const Vector3 at(Random::Range(-half, half), here.y, here.z);
        const Quaternion rotation = transform().rotation();
        if (GameObject* prefab = _enemies[Random::Range(0, static_cast<int>(_enemies.size()))].get())
            World::Current().Clone(*prefab, nullptr, &at, &rotation);
    }
    // The restart stands outside the test, so a round with no templates or no box does not end the
    // spawning.
    StartRoutine(Spanwer());
}
