#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/CallScheduler.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/WorldModule.h"

namespace platform {

struct WorldOptions {
    uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;  // the real frame time of Step() without an argument
    LogLevel logLevel = LogLevel::Info;
    bool echoLog = true;
    bool captureLog = false;
};

// Builds the objects of a scene by name; the authored scene registers one.
using SceneBuilder = std::function<void(World&, const std::string& sceneName)>;

// One running game: its objects, clock, random source, log and engine modules.
// The world that is constructed last and still alive is the current one.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull() { return current_; }

    // Objects.
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(GameObject& object, float delay);
    void Destroy(Component& component);
    // A deep copy of `original`; `position` and `rotation` are world values when given.
    GameObject& Clone(const GameObject& original, Transform* parent, const Vector3* position,
                      const Quaternion* rotation);
    void KeepAcrossLoads(GameObject& object);
    // Every live object, roots and children, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    template <class T> T* FindFirstActive() const;
    template <class T> void FindAllActive(std::vector<T*>& out) const;
    GameObject* FindActiveObject(std::string_view name) const;

    // The frame.
    void Step() { Step(options_.frameTime); }
    void Step(double realSeconds);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RandomSource& random() { return random_; }
    LogSink& log() { return log_; }
    const WorldOptions& options() const { return options_; }

    // Engine modules, made on first use.
    template <class T> T& Module();
    template <class T> T* FindModule() const;

    // Scenes.
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Destroys every object not kept across loads and runs the scene builder.
    void LoadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // The application.
    void AppPause(bool paused);
    bool paused() const { return paused_; }
    void AppQuit();
    void RequestQuit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    RoutineScheduler& routines() { return routines_; }
    CallScheduler& calls() { return calls_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Register(Component& c);
    void Attached(Component& c);
    void PropagateActive(GameObject& object, bool parentActive);
    void RefreshComponent(Component& c);
    void Deactivated(GameObject& object);
    void DestroyTree(GameObject& object);
    void RunFirstFrames();
    // The hook lists hold each component with its slot in runState_, so that walking them
    // reads one dense byte per component instead of the component itself: most are idle
    // pool copies and hidden screens.
    struct RunEntry {
        Component* c;
        uint32_t slot;
    };
    static constexpr uint8_t kRunActive = 1, kRunStarted = 2, kRunDestroyed = 4;
    void SyncRun(const Component& c) {
        if (c.runSlot_ == UINT32_MAX) return;
        runState_[c.runSlot_] = static_cast<uint8_t>((c.active_ ? kRunActive : 0) | (c.started_ ? kRunStarted : 0) |
                                                     (c.destroyed_ ? kRunDestroyed : 0));
    }
    void RunList(std::vector<RunEntry>& list, void (Component::*hook)());
    void RunDelayedDestroys();
    void FreeDestroyed();
    void ForEachModule(const std::function<void(WorldModule&)>& fn);
    GameObject& CloneTree(const GameObject& original, Transform* parent,
                          std::unordered_map<Object*, Object*>& map,
                          std::vector<GameObject*>& made);

    WorldOptions options_;
    World* previous_ = nullptr;
    LogSink log_;
    LogSink* previousSink_ = nullptr;
    Clock clock_;
    RandomSource random_;
    RoutineScheduler routines_;
    CallScheduler calls_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<RunEntry> frameList_, lateList_, fixedList_, overlayList_;
    std::vector<Component*> allComponents_;
    std::vector<uint8_t> runState_;
    std::vector<uint32_t> freeRunSlots_;
    std::vector<Ref<Component>> pendingStarts_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool anyDestroyed_ = false;

    std::unordered_map<std::type_index, std::unique_ptr<WorldModule>> modules_;
    std::vector<WorldModule*> moduleOrder_;
    // ForEachModule's copy of the order, kept so that a steady frame allocates nothing.
    std::vector<WorldModule*> moduleWalk_;
    bool walkingModules_ = false;

    SceneBuilder sceneBuilder_;
    std::string sceneName_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool ending_ = false;
    int exitCode_ = 0;

    static World* current_;
};

template <class T>
T& World::Module() {
    auto it = modules_.find(typeid(T));
    if (it != modules_.end()) return static_cast<T&>(*it->second);
    auto module = std::make_unique<T>(*this);
    T& ref = *module;
    modules_.emplace(typeid(T), std::move(module));
    // Stable insertion by order.
    auto pos = moduleOrder_.begin();
    while (pos != moduleOrder_.end() && (*pos)->order() <= ref.order()) ++pos;
    moduleOrder_.insert(pos, &ref);
    return ref;
}

template <class T>
T* World::FindModule() const {
    auto it = modules_.find(typeid(T));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T* World::FindFirstActive() const {
    for (const auto& o : objects_) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void World::FindAllActive(std::vector<T*>& out) const {
    for (const auto& o : objects_) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        o->GetComponents<T>(out);
    }
}

// Shortcuts on the current world, in the words the game uses.
GameObject& Clone(const GameObject& original);
GameObject& Clone(const GameObject& original, Transform* parent);
GameObject& Clone(const GameObject& original, const Vector3& position, const Quaternion& rotation);
GameObject& Clone(const GameObject& original, Transform* parent, const Vector3& position,
                  const Quaternion& rotation);
// The copy's counterpart of a component of the original.
template <class T>
T& CloneComponent(const T& original, Transform* parent = nullptr) {
    GameObject& copy = Clone(original.gameObject(), parent);
    const auto& from = original.gameObject().components();
    const auto& to = copy.components();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i].get() == &original) return static_cast<T&>(*to[i]);
    }
    return *copy.GetComponent<T>();
}
void Destroy(GameObject* object);
void Destroy(GameObject* object, float delay);
void Destroy(Component* component);
void KeepAcrossLoads(GameObject* object);
template <class T>
T* FindFirstActive() {
    return World::Current().FindFirstActive<T>();
}

}  // namespace platform
