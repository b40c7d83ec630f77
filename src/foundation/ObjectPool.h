#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class Done_DestroyByContact;
class Move;

// The template-keyed pool of everything that comes and goes in battle. Only templates in the
// start-up list are pooled; any other template spawned through it is a plain new object that
// Recycle destroys.
class ObjectPool : public platform::Behaviour<ObjectPool> {
public:
    enum class StartupPoolMode { Awake = 0, Start = 1, CallManually = 2 };

    struct StartupPool {
        int size = 0;
        platform::Ref<platform::GameObject> prefab;  // the template
    };

    // Lookup records that nothing fills or reads.
    struct DonDestroy {
        int InstanID_Object = 0;
        platform::Ref<Done_DestroyByContact> Don;
    };
    struct All_Move_Bullet_Player {
        int InstanID_Object = 0;
        Move* Don = nullptr;
    };
    static inline std::vector<DonDestroy> List_DonDestroy;
    static inline std::vector<All_Move_Bullet_Player> List_Move;

    StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
    std::vector<StartupPool> startupPools;
    bool startupPoolsCreated = false;

    ObjectPool() = default;
    // A copied pool starts with no copies of its own.
    ObjectPool(const ObjectPool& o)
        : Behaviour(o), startupPoolMode(o.startupPoolMode), startupPools(o.startupPools) {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The current pool; made on an object of its own when the scene has none.
    static ObjectPool& instance();

    static void CreateStartupPools();
    // Registers the template. Its first copies are made when it is first used or at the pool's
    // next frame, whichever comes first, so set-up finished after this call still reaches them.
    static void CreatePool(platform::GameObject* prefab, int initialPoolSize = 0);
    // Makes idle copies now until the pool of `prefab` holds `copies` in all (idle and out);
    // a template with no pool is left as it is.
    static void Stock(platform::GameObject* prefab, int copies);

    // Taking a copy. The forms without `active` activate an idle copy; the ones with it (the
    // flag is not read) leave it inactive and set its scale to one. A new copy keeps the
    // template's active state.
    static platform::GameObject* Spawn(platform::GameObject* prefab, platform::Transform* parent,
                                       const platform::Vector3& position, const platform::Quaternion& rotation);
    static platform::GameObject* Spawn(platform::GameObject* prefab, platform::Transform* parent,
                                       const platform::Vector3& position, const platform::Quaternion& rotation,
                                       bool active);
    static platform::GameObject* Spawn(platform::GameObject* prefab, const platform::Vector3& position,
                                       const platform::Quaternion& rotation);
    static platform::GameObject* Spawn(platform::GameObject* prefab, platform::Transform* parent,
                                       const platform::Vector3& position);
    static platform::GameObject* Spawn(platform::GameObject* prefab, const platform::Vector3& position);
    static platform::GameObject* Spawn(platform::GameObject* prefab, platform::Transform* parent);
    static platform::GameObject* Spawn(platform::GameObject* prefab, platform::Transform* parent, bool k);
    static platform::GameObject* Spawn(platform::GameObject* prefab);

    // The same for a component template: the copy's component of the same type.
    template <class T, class... Args>
        requires std::derived_from<T, platform::Component>
    static T* Spawn(T* prefab, Args&&... args) {
        platform::GameObject* copy = Spawn(prefab ? &prefab->gameObject() : nullptr, std::forward<Args>(args)...);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    static void Recycle(platform::GameObject* obj);
    static void Recycle(platform::Component* component) {
        Recycle(component ? &component->gameObject() : nullptr);
    }
    static void RecycleAll(platform::GameObject* prefab);
    static void RecycleAll();
    // Every copy that is out except `keep` and the objects under it.
    static void RecycleAllBut(const platform::Transform* keep);

    static bool IsSpawned(const platform::GameObject* obj);
    static int CountPooled(const platform::GameObject* prefab);
    static int CountSpawned(const platform::GameObject* prefab);
    static int CountAllPooled();
    static std::vector<platform::GameObject*>& GetPooled(const platform::GameObject* prefab,
                                                         std::vector<platform::GameObject*>& list,
                                                         bool appendList = false);
    static std::vector<platform::GameObject*> GetPooled(const platform::GameObject* prefab);
    static std::vector<platform::GameObject*>& GetSpawned(const platform::GameObject* prefab,
                                                          std::vector<platform::GameObject*>& list,
                                                          bool appendList = false);
    static std::vector<platform::GameObject*> GetSpawned(const platform::GameObject* prefab);
    static void DestroyPooled(platform::GameObject* prefab);
    static void DestroyAll(platform::GameObject* prefab);
    static void CheckComponent(platform::GameObject* obj);

private:
    // Objects are keyed by their identity handle, which the stored Ref keeps alive, so a freed
    // object's address can never be mistaken for a live one.
    using Key = const platform::ObjectHandle*;
    static Key KeyOf(const platform::GameObject* o) { return o ? o->handle().get() : nullptr; }

    // Idle copies, first in first out, in a ring that keeps its room: a deque used so takes
    // and frees a block every few dozen copies.
    struct IdleQueue {
        std::vector<platform::Ref<platform::GameObject>> ring;
        size_t head = 0, count = 0;
        bool empty() const { return count == 0; }
        platform::GameObject* PopFront() {
            platform::GameObject* o = ring[head].get();
            ring[head] = nullptr;
            head = (head + 1) % ring.size();
            --count;
            return o;
        }
        void PushBack(platform::GameObject* o) {
            if (count == ring.size()) Grow(std::max<size_t>(8, 2 * ring.size()));
            ring[(head + count) % ring.size()] = platform::Ref<platform::GameObject>(o);
            ++count;
        }
        void Grow(size_t room) {
            if (room <= ring.size()) return;
            std::vector<platform::Ref<platform::GameObject>> grown(room);
            for (size_t i = 0; i < count; ++i) grown[i] = std::move(ring[(head + i) % ring.size()]);
            ring.swap(grown);
            head = 0;
        }
        template <class F>
        void ForEach(F&& f) const {
            for (size_t i = 0; i < count; ++i) f(ring[(head + i) % ring.size()]);
        }
    };
    struct IdleList {
        uint64_t seq = 0;  // the order pools were made in
        platform::Ref<platform::GameObject> prefab;
        IdleQueue idle;
        int toMake = 0;  // first copies not made yet
        size_t made = 0;  // copies made of the template; the ring has room for all of them
        void Made(size_t n) {
            made += n;
            if (made > idle.ring.size()) idle.Grow(std::max(made, 2 * idle.ring.size()));
        }
    };
    // Every copy the pool ever handed out; the entry stays while the copy is idle, so taking
    // it again allocates nothing.
    // Entries of copies made ahead are added when they are made, not handed out yet, so that
    // the first hand-out in battle adds no node to the map.
    struct SpawnedCopy {
        platform::Ref<platform::GameObject> copy;
        Key prefab = nullptr;
        bool out = false;
        uint64_t seq = 0;  // the order copies were first handed out in
        bool handedOut = false;
    };
    // The maps are keyed by address, so their order changes from run to run; whatever is done
    // to many entries at once goes in the order of `seq` instead, so that a run repeats.
    static void RecycleInOrder();

    platform::GameObject* SpawnCore(platform::GameObject* prefab, platform::Transform* parent,
                                    const platform::Vector3& position, const platform::Quaternion& rotation,
                                    bool resetScaleAndStayInactive);
    platform::GameObject* TakeIdle(IdleList& list);
    // Makes the first copies that CreatePool put off.
    IdleList& Fill(IdleList& list);
    const IdleList* Filled(const platform::GameObject* prefab);
    void FillAll();
    // Each shot controller of a first copy gets its bullets at once, so its first volleys in
    // battle make nothing.
    void WarmBullets(platform::GameObject& copy);
    void RecycleOne(platform::GameObject& obj);

    static inline ObjectPool* _instance = nullptr;
    // Scratch list of the two RecycleAll forms; empty between calls.
    static inline std::vector<std::pair<uint64_t, platform::Ref<platform::GameObject>>> tempList;

    std::unordered_map<Key, IdleList> pooledObjects;
    std::unordered_map<Key, SpawnedCopy> spawnedObjects;
    platform::Ref<platform::GameObject> bulletHolder_;  // inactive; where warmed bullets wait
    bool unfilled_ = false;  // some list still waits for its first copies
    uint64_t nextSeq_ = 0;
};
