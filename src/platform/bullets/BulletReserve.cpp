/*
 * Keeps one list of idle bullets per template, found by the template's address. Warm creates the
 * list and fills it; pools then borrow with Take and return with Give. A borrowed bullet is on no
 * list here, and its owner is set by the pool that takes it.
 */
#include "platform/bullets/BulletReserve.h"

#include <algorithm>

#include "platform/bullets/BulletPool.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

BulletReserve::List* BulletReserve::Find(const GameObject& bulletTemplate) {
    for (List& l : lists_)
        if (l.bulletTemplate.get() == &bulletTemplate) return &l;
    return nullptr;
}

const BulletReserve::List* BulletReserve::Find(const GameObject& bulletTemplate) const {
    for (const List& l : lists_)
        if (l.bulletTemplate.get() == &bulletTemplate) return &l;
    return nullptr;
}

void BulletReserve::Warm(const GameObject& bulletTemplate, Transform& holder, int count) {
    if (count <= 0) return;
    List* list = Find(bulletTemplate);
    if (!list) {
        lists_.push_back({Ref<GameObject>(const_cast<GameObject*>(&bulletTemplate)), {}, 0});
        // Taken only after the push, which may move the lists in memory and leave earlier pointers
        // to them dangling.
        list = &lists_.back();
    }
    // A running total, not the number now idle: warming 20 and later 10 asks for room for 30, even
    // while some are on loan.
    list->made += static_cast<size_t>(count);
    list->idle.reserve(list->made);
    // Taken last-made first, as a pool's own warmed bullets are.
    const size_t first = list->idle.size();
    for (int i = 0; i < count; ++i) list->idle.emplace_back(&BulletPool::MakeIdle(world(), bulletTemplate, holder));
    // Only the new copies are turned round, so that Take, which pops from the back, hands them out
    // in the order they were made.
    std::reverse(list->idle.begin() + static_cast<std::ptrdiff_t>(first), list->idle.end());
}

// Null covers both a template never warmed and a list run dry; the pool then clones a bullet of
// its own.
PatternBullet* BulletReserve::Take(const GameObject& bulletTemplate) {
    List* list = Find(bulletTemplate);
    if (!list) return nullptr;
    while (!list->idle.empty()) {
        PatternBullet* b = list->idle.back().get();
        list->idle.pop_back();
        if (b && !b->gameObject().destroyed()) return b;  // destroyed ones are dropped on the way
    }
    return nullptr;
}

void BulletReserve::Give(const GameObject& bulletTemplate, PatternBullet& bullet) {
    List* list = Find(bulletTemplate);
    if (!list) return;
    list->idle.emplace_back(&bullet);
}

int BulletReserve::idleCount(const GameObject& bulletTemplate) const {
    const List* list = Find(bulletTemplate);
    return list ? static_cast<int>(list->idle.size()) : 0;
}

}  // namespace platform
