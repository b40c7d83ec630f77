/*
 * Keeps copies of registered templates for reuse, so that taking one seldom has to clone.
 * CreatePool records a template and a count, and Fill makes the copies later, at first use or in
 * OnFrame. Spawn takes the copy that has been idle longest, or clones one when none is left, and
 * marks its entry in spawnedObjects as out; Recycle queues it again and deactivates it. A template
 * with no pool is simply cloned, and Recycle destroys such a copy. The static functions reach the
 * current pool through instance().
 */
#include "foundation/ObjectPool.h"

#include <algorithm>

#include "platform/bullets/ShotController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

void ObjectPool::OnCreate() {
    // Set before the start-up pools are created, because CreateStartupPools goes through
    // instance() and has to find this pool.
    _instance = this;
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::OnFirstFrame() {
    // With CallManually neither hook registers the start-up list; some caller has to run
    // CreateStartupPools.
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::OnFrame() { FillAll(); }

void ObjectPool::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

ObjectPool& ObjectPool::instance() {
    if (_instance) return *_instance;
    if (ObjectPool* found = World::Current().FindFirstActive<ObjectPool>()) {
        _instance = found;
        return *found;
    }
    GameObject& holder = World::Current().CreateObject("ObjectPool");
    // _instance is not set on this path; that is left to the new component's OnCreate.
    return holder.AddComponent<ObjectPool>();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = instance();
    // The list is registered once per pool, so a manual call after either hook does nothing.
    if (pool.startupPoolsCreated) return;
    pool.startupPoolsCreated = true;
    // Copied first: making copies runs their hooks, which may reach the pool.
    const std::vector<StartupPool> entries = pool.startupPools;
    for (const StartupPool& entry : entries) CreatePool(entry.prefab, entry.size);
}

void ObjectPool::CreatePool(GameObject* prefab, int initialPoolSize) {
    if (!prefab) return;
    ObjectPool& pool = instance();
    auto [it, added] = pool.pooledObjects.try_emplace(KeyOf(prefab));
    // Registering a template again changes nothing, not even the number of copies asked for.
    if (!added) return;
    it->second.seq = pool.nextSeq_++;
    it->second.prefab = prefab;
    // Nothing is cloned here. A size of zero or less gives an empty pool, whose copies are cloned
    // on demand and kept once recycled.
    it->second.toMake = std::max(initialPoolSize, 0);
    pool.unfilled_ = pool.unfilled_ || it->second.toMake > 0;
}

void ObjectPool::Stock(GameObject* prefab, int copies) {
    if (!prefab) return;
    ObjectPool& pool = instance();
    auto it = pool.pooledObjects.find(KeyOf(prefab));
    if (it == pool.pooledObjects.end()) return;
    // Copies still put off are made first, so that they count below. With 3 idle and 2 out, asking
    // for 8 then makes 3 more.
    IdleList& list = pool.Fill(it->second);
    const int have = static_cast<int>(list.idle.count) + CountSpawned(prefab);
    if (have >= copies) return;
    list.toMake = copies - have;
    pool.Fill(list);
}

namespace {
// Room for a picture name of this length, so that a copy given another picture in battle
// (a boss's bullets take one of its colours) keeps it in place.
constexpr size_t kPictureNameRoom = 32;

void KeepPictureRoom(GameObject& copy) {
    static thread_local std::vector<SpriteRenderer*> pictures;
    pictures.clear();
    copy.GetComponentsInChildren<SpriteRenderer>(pictures, true);
    for (SpriteRenderer* p : pictures) p->sprite.name.reserve(kPictureNameRoom);
    pictures.clear();
}
}  // namespace

ObjectPool::IdleList& ObjectPool::Fill(IdleList& list) {
    if (list.toMake <= 0) return list;
    const int count = list.toMake;
    // Cleared before cloning, so a nested call for the same list returns at once instead of making
    // a second batch. If the template is gone, the request is dropped.
    list.toMake = 0;
    GameObject* prefab = list.prefab.get();
    if (!prefab) return list;
    // Copies of an inactive template are inactive, so none of their creation hooks run until
    // they are first taken.
    const bool wasActive = prefab->activeSelf();
    prefab->SetActive(false);
    Transform& home = transform();
    // Room for every copy, also those out now, so that the last one back takes none.
    list.Made(static_cast<size_t>(count));
    spawnedObjects.reserve(spawnedObjects.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject& copy = World::Current().Clone(*prefab, &home, nullptr, nullptr);
        // A template given room for children it takes on in battle passes it to its copies.
        copy.transform().ReserveChildren(prefab->transform().children().capacity());
        list.idle.PushBack(&copy);
        // The entry starts with `out` and `handedOut` false, which tells SpawnCore to give the
        // copy its sequence number when it is first taken.
        SpawnedCopy& entry = spawnedObjects[KeyOf(&copy)];
        entry.copy = Ref<GameObject>(&copy);
        entry.prefab = KeyOf(prefab);
        WarmBullets(copy);
        KeepPictureRoom(copy);
    }
    // The template gets its own active state back, since it was switched off only for the cloning.
    prefab->SetActive(wasActive);
    return list;
}

void ObjectPool::WarmBullets(GameObject& copy) {
    static thread_local std::vector<ShotController*> controllers;
    controllers.clear();
    copy.GetComponentsInChildren<ShotController>(controllers, true);
    if (controllers.empty()) return;
    // One holder serves all templates of this pool. It is made for the first copy that has a shot
    // controller, and made again if it has been destroyed.
    if (!bulletHolder_) {
        GameObject& holder = World::Current().CreateObject("PooledBullets");
        holder.SetActive(false);
        bulletHolder_ = Ref<GameObject>(&holder);
    }
    for (ShotController* c : controllers) c->WarmPool(bulletHolder_->transform());
    controllers.clear();
}

// Null means the template has no pool. Otherwise the put-off copies are made first, so even a
// query may clone objects.
const ObjectPool::IdleList* ObjectPool::Filled(const GameObject* prefab) {
    auto it = pooledObjects.find(KeyOf(prefab));
    return it == pooledObjects.end() ? nullptr : &Fill(it->second);
}

void ObjectPool::FillAll() {
    if (!unfilled_) return;
    // Cleared before the work, so that a pool registered while copies are being made raises it
    // again for the next frame.
    unfilled_ = false;
    std::vector<IdleList*> lists;
    lists.reserve(pooledObjects.size());
    // Pointers to the map's values stay valid if it rehashes, so a pool added during the filling
    // does not upset the walk below; map iterators would not survive that.
    for (auto& [key, list] : pooledObjects) lists.push_back(&list);
    std::sort(lists.begin(), lists.end(), [](const IdleList* a, const IdleList* b) { return a->seq < b->seq; });
    for (IdleList* list : lists) Fill(*list);
}

GameObject* ObjectPool::TakeIdle(IdleList& list) {
    // Takes from the front, the copy returned longest ago. A null result makes SpawnCore clone a
    // new one.
    while (!list.idle.empty()) {
        GameObject* copy = list.idle.PopFront();
        if (copy) return copy;  // dead entries are dropped on the way
    }
    return nullptr;
}

GameObject* ObjectPool::SpawnCore(GameObject* prefab, Transform* parent, const Vector3& position,
                                  const Quaternion& rotation, bool resetScaleAndStayInactive) {
    if (!prefab) return nullptr;
    // Position and rotation are local to `parent`. Each path places the copy before activating it,
    // so code that runs on activation sees the final place.
    auto place = [&](GameObject& copy) {
        if (copy.transform().parent() != parent) copy.transform().SetParent(parent, false);
        copy.transform().SetLocalPosition(position);
        copy.transform().SetLocalRotation(rotation);
        if (resetScaleAndStayInactive) copy.transform().SetLocalScale(Vector3::one());
    };

    auto pooled = pooledObjects.find(KeyOf(prefab));
    if (pooled == pooledObjects.end()) {
        // This copy gets no entry in spawnedObjects, so IsSpawned answers false for it and
        // RecycleOne destroys it.
        GameObject& copy = World::Current().Clone(*prefab, parent, nullptr, nullptr);
        if (!startupPools.empty() && startupPools.front().prefab.get() == prefab) Log::Debug("Sinh dan 1");
        place(copy);
        // Templates wait inactive; a fresh copy comes out as a pooled one would.
        if (!resetScaleAndStayInactive) copy.SetActive(true);
        return &copy;
    }

    GameObject* copy = TakeIdle(Fill(pooled->second));
    if (copy) {
        place(*copy);
        if (!resetScaleAndStayInactive) copy->SetActive(true);
    } else {
        copy = &World::Current().Clone(*prefab, parent, nullptr, nullptr);
        // Counting the extra copy makes the ring large enough to take it when it comes back.
        pooled->second.Made(1);
        place(*copy);
        if (!resetScaleAndStayInactive) copy->SetActive(true);
    }
    SpawnedCopy& entry = spawnedObjects[KeyOf(copy)];
    // The sequence number is given at the first hand-out and then kept. If A got 5 and B got 6, A
    // still sorts before B after being recycled and taken again.
    if (!entry.copy || !entry.handedOut) entry = SpawnedCopy{Ref<GameObject>(copy), KeyOf(prefab), true, nextSeq_++, true};
    entry.out = true;
    return copy;
}

GameObject* ObjectPool::Spawn(GameObject* prefab, Transform* parent, const Vector3& position,
                              const Quaternion& rotation) {
    return instance().SpawnCore(prefab, parent, position, rotation, false);
}

GameObject* ObjectPool::Spawn(GameObject* prefab, Transform* parent, const Vector3& position,
                              const Quaternion& rotation, bool /*active*/) {
    return instance().SpawnCore(prefab, parent, position, rotation, true);
}

GameObject* ObjectPool::Spawn(GameObject* prefab, const Vector3& position, const Quaternion& rotation) {
    return Spawn(prefab, nullptr, position, rotation);
}

GameObject* ObjectPool::Spawn(GameObject* prefab, Transform* parent, const Vector3& position) {
    return Spawn(prefab, parent, position, Quaternion::identity());
}

GameObject* ObjectPool::Spawn(GameObject* prefab, const Vector3& position) {
    return Spawn(prefab, nullptr, position, Quaternion::identity());
}

GameObject* ObjectPool::Spawn(GameObject* prefab, Transform* parent) {
    return Spawn(prefab, parent, Vector3::zero(), Quaternion::identity());
}

GameObject* ObjectPool::Spawn(GameObject* prefab, Transform* parent, bool /*k*/) {
    // The last argument only selects the form that leaves the copy inactive; neither its value nor
    // `k` is read.
    return Spawn(prefab, parent, Vector3::zero(), Quaternion::identity(), false);
}

GameObject* ObjectPool::Spawn(GameObject* prefab) {
    return Spawn(prefab, nullptr, Vector3::zero(), Quaternion::identity());
}

void ObjectPool::RecycleOne(GameObject& obj) {
    auto out = spawnedObjects.find(KeyOf(&obj));
    // Not out of the pool (never taken, or already back): such objects are destroyed.
    if (out == spawnedObjects.end() || !out->second.out) {
        Log::Debug("Destroy", obj.name(), " (GameObject)");
        // A copy that was already back also sits in the idle queue. Its reference there goes dead,
        // and TakeIdle skips it.
        if (out != spawnedObjects.end()) spawnedObjects.erase(out);
        World::Current().Destroy(obj);
        return;
    }
    out->second.out = false;
    const Key prefab = out->second.prefab;
    auto pooled = pooledObjects.find(prefab);
    // Made has counted this copy, so the ring normally has room for it; after DestroyPooled has
    // dropped the ring, PushBack grows a new one.
    if (pooled != pooledObjects.end()) pooled->second.idle.PushBack(&obj);
    obj.transform().SetParent(&transform(), true);
    obj.SetActive(false);
}

void ObjectPool::Recycle(GameObject* obj) {
    // Null and already destroyed objects are ignored.
    if (!obj || !obj->alive()) return;
    instance().RecycleOne(*obj);
}

void ObjectPool::RecycleAll(GameObject* prefab) {
    ObjectPool& pool = instance();
    const Key key = KeyOf(prefab);
    // This pass only collects. Recycling deactivates objects and may erase entries, which must not
    // happen under the iterator.
    for (auto it = pool.spawnedObjects.begin(); it != pool.spawnedObjects.end();) {
        if (it->second.prefab != key || !it->second.out) {
            ++it;
        } else if (!it->second.copy) {
            it = pool.spawnedObjects.erase(it);  // destroyed by other code
        } else {
            tempList.emplace_back(it->second.seq, it->second.copy);
            ++it;
        }
    }
    RecycleInOrder();
}

void ObjectPool::RecycleInOrder() {
    std::sort(tempList.begin(), tempList.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A copy destroyed by an earlier step of this loop gives null here, which Recycle ignores.
    for (const auto& [seq, copy] : tempList) Recycle(copy.get());
    tempList.clear();
}

void ObjectPool::RecycleAll() {
    ObjectPool& pool = instance();
    for (auto it = pool.spawnedObjects.begin(); it != pool.spawnedObjects.end();) {
        // Entries of destroyed copies are dropped whether they were out or idle; the form for one
        // template drops only those marked out.
        if (!it->second.copy) {
            it = pool.spawnedObjects.erase(it);
        } else {
            if (it->second.out) tempList.emplace_back(it->second.seq, it->second.copy);
            ++it;
        }
    }
    RecycleInOrder();
}

void ObjectPool::RecycleAllBut(const Transform* keep) {
    if (!keep) {
        RecycleAll();
        return;
    }
    ObjectPool& pool = instance();
    auto under = [keep](const GameObject& o) {
        // The climb starts at the object itself, so a copy whose own transform is `keep` is spared
        // too.
        for (const Transform* t = &o.transform(); t; t = t->parent())
            if (t == keep) return true;
        return false;
    };
    for (auto it = pool.spawnedObjects.begin(); it != pool.spawnedObjects.end();) {
        if (!it->second.copy) {
            it = pool.spawnedObjects.erase(it);
            continue;
        }
        if (it->second.out && !under(*it->second.copy)) tempList.emplace_back(it->second.seq, it->second.copy);
        ++it;
    }
    RecycleInOrder();
}

bool ObjectPool::IsSpawned(const GameObject* obj) {
    if (!obj) return false;
    auto& spawned = instance().spawnedObjects;
    auto it = spawned.find(KeyOf(obj));
    // Idle copies have entries as well, so finding one is not enough; `out` decides.
    return it != spawned.end() && it->second.copy && it->second.out;
}

int ObjectPool::CountPooled(const GameObject* prefab) {
    const IdleList* list = instance().Filled(prefab);
    if (!list) return 0;
    int n = 0;
    // References to destroyed copies stay in the queue until they are taken out, so only live ones
    // are counted.
    list->idle.ForEach([&n](const Ref<GameObject>& copy) { n += copy ? 1 : 0; });
    return n;
}

int ObjectPool::CountSpawned(const GameObject* prefab) {
    int n = 0;
    // Walks the entries of all templates, so the cost grows with the whole pool and not just with
    // this template's copies.
    for (const auto& [key, entry] : instance().spawnedObjects) {
        if (entry.prefab == KeyOf(prefab) && entry.copy && entry.out) ++n;
    }
    return n;
}

int ObjectPool::CountAllPooled() {
    ObjectPool& pool = instance();
    pool.FillAll();
    int n = 0;
    for (const auto& [key, list] : pool.pooledObjects) {
        list.idle.ForEach([&n](const Ref<GameObject>& copy) { n += copy ? 1 : 0; });
    }
    return n;
}

std::vector<GameObject*>& ObjectPool::GetPooled(const GameObject* prefab, std::vector<GameObject*>& list,
                                                bool appendList) {
    if (!appendList) list.clear();
    const IdleList* pooled = instance().Filled(prefab);
    if (!pooled) return list;
    pooled->idle.ForEach([&list](const Ref<GameObject>& copy) {
        if (copy) list.push_back(copy.get());
    });
    return list;
}

std::vector<GameObject*> ObjectPool::GetPooled(const GameObject* prefab) {
    std::vector<GameObject*> list;
    GetPooled(prefab, list);
    return list;
}

std::vector<GameObject*>& ObjectPool::GetSpawned(const GameObject* prefab, std::vector<GameObject*>& list,
                                                 bool appendList) {
    if (!appendList) list.clear();
    // Only the part added here is sorted; with `appendList`, what the caller already had stays in
    // front in its own order.
    const size_t first = list.size();
    auto& spawned = instance().spawnedObjects;
    for (const auto& [key, entry] : spawned) {
        if (entry.prefab == KeyOf(prefab) && entry.copy && entry.out) list.push_back(entry.copy.get());
    }
    std::sort(list.begin() + static_cast<std::ptrdiff_t>(first), list.end(), [&spawned](GameObject* a, GameObject* b) {
        // Both lookups succeed, because the pointers were just collected from this map.
        return spawned.find(KeyOf(a))->second.seq < spawned.find(KeyOf(b))->second.seq;
    });
    return list;
}

std::vector<GameObject*> ObjectPool::GetSpawned(const GameObject* prefab) {
    std::vector<GameObject*> list;
    GetSpawned(prefab, list);
    return list;
}

void ObjectPool::DestroyPooled(GameObject* prefab) {
    auto& pooled = instance().pooledObjects;
    auto it = pooled.find(KeyOf(prefab));
    if (it == pooled.end()) return;
    // Cancels copies not made yet; otherwise the next Fill would still make them.
    it->second.toMake = 0;
    IdleQueue idle;
    // The queue is emptied before anything is destroyed, so code run by the destruction finds no
    // dying copies in it. The template stays registered, and later spawns clone afresh.
    std::swap(idle, it->second.idle);
    idle.ForEach([](const Ref<GameObject>& copy) {
        if (copy) World::Current().Destroy(*copy);
    });
}

void ObjectPool::DestroyAll(GameObject* prefab) {
    // Recycling comes first: it turns the copies that are out into idle ones, which DestroyPooled
    // then destroys with the rest.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

void ObjectPool::CheckComponent(GameObject* /*obj*/) {}
