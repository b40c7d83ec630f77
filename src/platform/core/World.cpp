/*
 * Owns the game objects and takes them through creation, activation, first frame, per-frame hooks
 * and destruction. Step runs one frame in a fixed order, and the free functions at the end act on
 * the current world. Destroying runs the hooks and marks things dead at once, while memory is
 * released later by FreeDestroyed, at the end of a frame or between scenes. Run lists read a
 * component's state from a slot in runState_, so each flag change is followed by SyncRun. Hooks
 * may create, destroy or re-parent, which is why walks go by index or over copies.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/core/RefVisitor.h"

namespace platform {

namespace {
constexpr size_t kStartRoom = 512;
}  // namespace

World* World::current_ = nullptr;

World::World(WorldOptions options)
    : options_(options), clock_(), random_(options.seed), routines_(clock_), calls_(clock_) {
    log_.minLevel = options.logLevel;
    log_.echo = options.echoLog;
    log_.capture = options.captureLog;
    // The world and the log sink found here are put back by the destructor.
    previous_ = current_;
    current_ = this;
    previousSink_ = Log::SetSink(&log_);
    // A wave's enemies all come on in one frame, each with its components to start.
    pendingStarts_.reserve(kStartRoom);
}

World::~World() {
    ending_ = true;
    World* saved = current_;
    // Hooks run during teardown, and those that ask for the current world must reach this one.
    current_ = this;
    ForEachModule([](WorldModule& m) { m.WorldEnding(); });
    // Held as Refs, because a hook run for one root may destroy another, whose Ref then reads as
    // null.
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : objects_) {
        if (!o->destroyed() && !o->transform().parent()) roots.emplace_back(o.get());
    }
    for (auto& r : roots) {
        if (r) DestroyTree(*r);
    }
    routines_.StopEverything();
    calls_.Clear();
    FreeDestroyed();
    objects_.clear();
    // Modules are destroyed in the reverse of their order, after the objects, so a module can
    // still use the ones before it.
    for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) {
        for (auto& [type, m] : modules_) {
            if (m.get() == *it) m.reset();
        }
    }
    modules_.clear();
    moduleOrder_.clear();
    Log::SetSink(previousSink_);
    // If another world was current when this one ended, it stays current.
    current_ = (saved == this) ? previous_ : saved;
}

World& World::Current() {
    if (!current_) {
        std::fprintf(stderr, "error: no world is running\n");
        std::abort();
    }
    return *current_;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    if (parent) {
        // Linked directly instead of through SetParent, so no parent-change hooks run and the
        // local placement stays as constructed.
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_.get());
    }
    go.activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
    return go;
}

void World::Register(Component& c) {
    allComponents_.push_back(&c);
    uint32_t mask = c.hookMask();
    // A component with none of these four hooks joins no run list and takes no slot.
    if (!(mask & (kHookFrame | kHookLateFrame | kHookFixedStep | kHookOverlay))) return;
    // One slot serves all the lists a component is in, so a single SyncRun updates its state for
    // each of them.
    if (freeRunSlots_.empty()) {
        c.runSlot_ = static_cast<uint32_t>(runState_.size());
        runState_.push_back(0);
    } else {
        c.runSlot_ = freeRunSlots_.back();
        freeRunSlots_.pop_back();
    }
    // A reused slot still holds its former holder's state until this call.
    SyncRun(c);
    const RunEntry e{&c, c.runSlot_};
    if (mask & kHookFrame) frameList_.push_back(e);
    if (mask & kHookLateFrame) lateList_.push_back(e);
    if (mask & kHookFixedStep) fixedList_.push_back(e);
    if (mask & kHookOverlay) overlayList_.push_back(e);
}

void World::Attached(Component& c) {
    GameObject& go = *c.owner_;
    // Under an inactive object OnCreate waits; PropagateActive calls it at the first activation.
    if (!go.activeInHierarchy_ || go.destroyed_) return;
    c.created_ = true;
    c.OnCreate();
    RefreshComponent(c);
}

// Brings active_ in line with the flags and calls a hook only on a change, so repeated calls do
// nothing.
void World::RefreshComponent(Component& c) {
    bool should = !c.destroyed_ && c.created_ && c.enabled_ && c.owner_->activeInHierarchy_;
    if (should == c.active_) return;
    // Set before the hook, so a nested call made from it sees the new state and does not run the
    // hook twice.
    c.active_ = should;
    SyncRun(c);
    if (should) {
        // Switching off and on again before the next frame must not queue a second start.
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStarts_.emplace_back(&c);
        }
        c.OnActivate();
    } else {
        c.OnDeactivate();
    }
}

void World::PropagateActive(GameObject& go, bool parentActive) {
    // An object is active only if its parent is, its own switch is on and it is not destroyed.
    // With the parent off, a child whose switch is on still gets false.
    const bool now = parentActive && go.activeSelf_ && !go.destroyed_;
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        if (now) {
            for (size_t i = 0; i < go.components_.size(); ++i) {
                Component& c = *go.components_[i];
                if (c.destroyed_) continue;
                // OnCreate runs once in a component's life, just before its first activation; the
                // next component is created only after this one's OnActivate.
                if (!c.created_) {
                    c.created_ = true;
                    c.OnCreate();
                }
                if (!go.activeInHierarchy_) return;  // a hook turned it off again
                RefreshComponent(c);
                if (!go.activeInHierarchy_) return;
            }
        } else {
            Deactivated(go);
            // A hook switched the object on again, and that nested call has already dealt with the
            // children.
            if (go.activeInHierarchy_) return;
        }
    }
    // A hook below may re-parent children, so they are walked from a copy; pooled objects come
    // and go every frame with a few children each, which the copy holds without the heap.
    // More children are copied onto a stack kept for every walk of the thread (nested walks
    // push on top of it), so a form or group shown again takes no new room.
    const std::vector<Transform*>& kids = go.transform_->children_;
    if (kids.empty()) return;
    constexpr size_t kInline = 8;
    constexpr size_t kStackRoom = 256;
    static thread_local std::vector<Ref<Transform>> stacked;
    std::array<Ref<Transform>, kInline> inlineCopy;
    const size_t count = kids.size();
    const bool inPlace = count <= kInline;
    // Where this walk's part of the shared stack begins; the erase at the end cuts back to it and
    // leaves the outer walks' entries in place.
    const size_t base = stacked.size();
    if (inPlace) {
        std::copy(kids.begin(), kids.end(), inlineCopy.begin());
    } else {
        if (stacked.capacity() == 0) stacked.reserve(kStackRoom);
        stacked.insert(stacked.end(), kids.begin(), kids.end());
    }
    for (size_t i = 0; i < count; ++i) {
        // By index: a nested walk may move the stack.
        Transform* child = (inPlace ? inlineCopy[i] : stacked[base + i]).get();
        // An earlier hook may have destroyed this child or moved it elsewhere, in which case
        // SetParent has already updated it under its new parent.
        if (!child || child->parent() != go.transform_.get()) continue;
        PropagateActive(child->gameObject(), go.activeInHierarchy_);
    }
    if (!inPlace) stacked.erase(stacked.begin() + static_cast<std::ptrdiff_t>(base), stacked.end());
}

// Routines of all the components stop before the first OnDeactivate runs, so that hook finds no
// routine of a sibling still going.
void World::Deactivated(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        routines_.StopAll(*go.components_[i]);
    }
    for (size_t i = 0; i < go.components_.size(); ++i) {
        RefreshComponent(*go.components_[i]);
    }
}

void World::Destroy(GameObject& object) { DestroyTree(object); }

void World::Destroy(GameObject& object, float delay) {
    if (delay <= 0.0f) {
        DestroyTree(object);
        return;
    }
    // The due time is in scaled game time, so a time scale of 0 holds the countdown.
    delayedDestroys_.push_back({Ref<GameObject>(object), clock_.time() + delay});
}

void World::Destroy(Component& c) {
    if (c.destroyed_) return;
    if (&c == c.owner_->transform_.get()) {
        Log::Error("A transform cannot be destroyed on its own: destroy '", c.owner_->name(),
                   "' instead");
        return;
    }
    if (c.active_) {
        c.active_ = false;
        SyncRun(c);
        c.OnDeactivate();
    }
    // A component that was never created gets no OnDestroy, so the two hooks come in pairs.
    if (c.created_) c.OnDestroy();
    c.destroyed_ = true;
    SyncRun(c);
    // Comes after the hooks, so routines and calls that they began are stopped as well.
    routines_.StopAll(c);
    calls_.CancelAll(c);
    c.MarkDead();
    anyDestroyed_ = true;
}

// Works in passes over the whole tree: collect and mark, deactivate, then destroy. An OnDestroy
// hook therefore finds every object of the tree already inactive.
void World::DestroyTree(GameObject& root) {
    if (root.destroyed_) return;
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* n = stack.back();
        stack.pop_back();
        if (n->destroyed_) continue;
        // Marked before any hook runs, so a hook that destroys an object of this tree again
        // returns at once.
        n->destroyed_ = true;
        nodes.push_back(n);
        const auto& kids = n->transform_->children_;
        // Pushed in reverse, so that they pop in sibling order: a root with A and B, where A holds
        // A1, gives root, A, A1, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    // Only the root leaves its parent's list, as that parent may live on; links inside the tree go
    // with the tree.
    root.transform_->DetachFromParent();
    anyDestroyed_ = true;
    for (GameObject* n : nodes) {
        n->activeInHierarchy_ = false;
        for (size_t i = 0; i < n->components_.size(); ++i) routines_.StopAll(*n->components_[i]);
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (c.active_) {
                c.active_ = false;
                SyncRun(c);
                c.OnDeactivate();
            }
        }
    }
    for (GameObject* n : nodes) {
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (c.destroyed_) continue;
            if (c.created_) c.OnDestroy();
            c.destroyed_ = true;
            SyncRun(c);
            // Stopped once more, for routines started by the hooks since the first pass.
            routines_.StopAll(c);
            calls_.CancelAll(c);
            c.MarkDead();
        }
        // The transform is held apart from components_, so the loop above does not reach it.
        n->transform_->destroyed_ = true;
        n->transform_->MarkDead();
        n->MarkDead();
    }
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    // The margin absorbs rounding in summed times: ten additions of 0.1 give 0.9999999999999999,
    // which should still count as 1.
    const double now = clock_.time() + 1e-9;
    std::vector<Ref<GameObject>> due;
    // Due objects are gathered first and destroyed afterwards, because their hooks may add delayed
    // destroys while this vector is being walked.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!d.object) return true;
        if (d.at > now) return false;
        due.push_back(d.object);
        return true;
    });
    for (auto& r : due) {
        if (r) DestroyTree(*r);
    }
}

void World::FreeDestroyed() {
    if (!anyDestroyed_) return;
    // Cleared before the work, so that a destroy made during it is taken up by the next call.
    anyDestroyed_ = false;
    // Frames of stopped routines go first, while the components they belong to are still in
    // memory.
    routines_.Collect();
    // The test reads the slot, so the lists must be filtered before the slots are handed back for
    // reuse below.
    auto dead = [this](const RunEntry& e) { return (runState_[e.slot] & kRunDestroyed) != 0; };
    std::erase_if(frameList_, dead);
    std::erase_if(lateList_, dead);
    std::erase_if(fixedList_, dead);
    std::erase_if(overlayList_, dead);
    // A slot is free once no list holds it.
    std::erase_if(allComponents_, [this](Component* c) {
        if (!c->destroyed_) return false;
        if (c->runSlot_ != UINT32_MAX) {
            freeRunSlots_.push_back(c->runSlot_);
            c->runSlot_ = UINT32_MAX;
        }
        return true;
    });
    // Detached components of live objects, then whole destroyed objects.
    for (auto& o : objects_) {
        if (!o->destroyed_) {
            std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
        }
    }
    std::vector<std::unique_ptr<GameObject>> freed;
    // Stable, so the live objects keep their creation order, which decides the object
    // FindActiveObject returns among equal names.
    auto keep = std::stable_partition(objects_.begin(), objects_.end(),
                                      [](const auto& o) { return !o->destroyed_; });
    freed.assign(std::make_move_iterator(keep), std::make_move_iterator(objects_.end()));
    objects_.erase(keep, objects_.end());
    // The objects are destroyed here, after objects_ is whole again, so a destructor that reaches
    // the world finds no half-moved list.
    freed.clear();
}

void World::RunFirstFrames() {
    if (pendingStarts_.empty()) return;
    // Two buffers take turns, so that starts which start more find room kept from before.
    static thread_local std::vector<Ref<Component>> spare;
    std::vector<Ref<Component>> pending;
    // Starts queued by the hooks below go into the other buffer and run in the next frame, not in
    // this one.
    pending.swap(pendingStarts_);
    pendingStarts_.swap(spare);
    if (pendingStarts_.capacity() < kStartRoom) pendingStarts_.reserve(kStartRoom);
    for (auto& r : pending) {
        Component* c = r.get();
        if (!c) continue;
        // Cleared even if the component is skipped, since RefreshComponent queues it again only
        // when this is false.
        c->pendingStart_ = false;
        if (c->started_ || c->destroyed_) continue;
        if (!c->active_) continue;  // picked up again at its next activation
        c->started_ = true;
        // From here RunList accepts the component, so its fixed-step and frame hooks can already
        // run in this frame.
        SyncRun(*c);
        c->OnFirstFrame();
    }
    // The buffer goes back for the next frame's starts, unless these started more.
    pending.clear();
    if (pendingStarts_.empty()) pendingStarts_.swap(pending);
    spare.swap(pending);  // both empty: the other buffer waits for the next turn
}

void World::RunList(std::vector<RunEntry>& list, void (Component::*hook)()) {
    // Hooks may add components (and grow both vectors): index afresh each time.
    for (size_t i = 0; i < list.size(); ++i) {
        // The state must match exactly: a component added during the walk is not started yet and
        // is passed over, as is a destroyed one.
        if (runState_[list[i].slot] == (kRunActive | kRunStarted)) (list[i].c->*hook)();
    }
}

void World::ForEachModule(const std::function<void(WorldModule&)>& fn) {
    // A module may add another while the walk runs: walk a copy; a nested walk takes its own.
    if (walkingModules_) {
        std::vector<WorldModule*> order = moduleOrder_;
        for (WorldModule* m : order) fn(*m);
        return;
    }
    walkingModules_ = true;
    moduleWalk_.assign(moduleOrder_.begin(), moduleOrder_.end());
    for (WorldModule* m : moduleWalk_) fn(*m);
    walkingModules_ = false;
}

// Runs one frame. Hooks rely on this order: first frames come before any other hook of a
// component, and late hooks see what frame hooks, routines and due calls have done.
void World::Step(double realSeconds) {
    World* saved = current_;
    current_ = this;
    clock_.BeginFrame(realSeconds);
    ForEachModule([](WorldModule& m) { m.BeginFrame(); });
    RunFirstFrames();
    // Runs as often as the clock asks, which may be several times in a frame or not at all.
    while (clock_.NextFixedStep()) {
        RunList(fixedList_, &Component::OnFixedStep);
        ForEachModule([](WorldModule& m) { m.FixedStep(Clock::kFixedDeltaTime); });
    }
    clock_.EndFixedSteps();
    RunList(frameList_, &Component::OnFrame);
    routines_.ResumeReady();
    calls_.FireDue();
    RunDelayedDestroys();
    ForEachModule([](WorldModule& m) { m.Advance(); });
    RunList(lateList_, &Component::OnLateFrame);
    ForEachModule([](WorldModule& m) { m.Draw(); });
    RunList(overlayList_, &Component::OnOverlay);
    routines_.ResumeEndOfFrame();
    // Freed after the last hooks and routines, so what was destroyed in this frame stays in memory
    // until they are done.
    FreeDestroyed();
    ForEachModule([](WorldModule& m) { m.EndFrame(); });
    current_ = saved;
}

// Copies one object and, through recursion, its children, without running activation hooks. Each
// original is mapped to its copy for Clone to redirect references, and made lists the copies
// parent first.
GameObject& World::CloneTree(const GameObject& orig, Transform* parent,
                             std::unordered_map<Object*, Object*>& map,
                             std::vector<GameObject*>& made) {
    objects_.push_back(std::make_unique<GameObject>(*this, orig.name_));
    // The vector holds pointers, so this reference stays good while the recursion adds more
    // objects.
    GameObject& g = *objects_.back();
    g.tag_ = orig.tag_;
    g.layer_ = orig.layer_;
    g.activeSelf_ = orig.activeSelf_;
    g.activeInHierarchy_ = false;  // hooks run once the whole copy is wired
    Transform& t = *g.transform_;
    t.localPosition_ = orig.transform_->localPosition_;
    t.localRotation_ = orig.transform_->localRotation_;
    t.localScale_ = orig.transform_->localScale_;
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    }
    map[const_cast<GameObject*>(&orig)] = &g;
    map[orig.transform_.get()] = &t;
    for (const auto& c : orig.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        Component* raw = copy.get();
        raw->owner_ = &g;
        g.components_.push_back(std::move(copy));
        Register(*raw);
        map[c.get()] = raw;
    }
    made.push_back(&g);
    // Children may be added by hooks later, so walk a snapshot.
    std::vector<Transform*> kids = orig.transform_->children_;
    for (Transform* k : kids) CloneTree(k->gameObject(), &t, map, made);
    return g;
}

GameObject& World::Clone(const GameObject& original, Transform* parent, const Vector3* position,
                         const Quaternion* rotation) {
    std::unordered_map<Object*, Object*> map;
    std::vector<GameObject*> made;
    GameObject& copy = CloneTree(original, parent, map, made);
    // Only the top object is renamed: "Orc" becomes "Orc(Clone)", and its children keep their
    // names.
    copy.name_ = original.name_ + "(Clone)";
    // A world position, converted through the parent linked above. Without one, the copy keeps the
    // original's local placement.
    if (position) copy.transform_->SetPosition(*position);
    if (rotation) copy.transform_->SetRotation(*rotation);
    // Needs the complete map, as a component may refer to an object copied after it.
    RefVisitor visitor(map);
    for (GameObject* g : made) {
        for (auto& c : g->components_) c->VisitRefs(visitor);
    }
    // Activation comes last, so OnCreate finds the copy placed and its references redirected.
    PropagateActive(copy, parent ? parent->gameObject().activeInHierarchy() : true);
    return copy;
}

void World::KeepAcrossLoads(GameObject& object) {
    // LoadScene looks for the keep mark on roots only, so a child has to become a root to survive;
    // its own children stay with it.
    if (object.transform().parent()) object.transform().SetParent(nullptr, true);
    object.keep_ = true;
}

// A linear search in creation order that returns the first match; inactive objects are not found.
GameObject* World::FindActiveObject(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

void World::LoadScene(const std::string& name) {
    ForEachModule([](WorldModule& m) { m.BeforeSceneLoad(); });
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && !o->keep_ && !o->transform().parent()) roots.emplace_back(o.get());
    }
    for (auto& r : roots) {
        if (r) DestroyTree(*r);
    }
    // The old scene's memory goes before the new one is built, so plain pointers to its objects
    // are invalid from here on.
    FreeDestroyed();
    sceneName_ = name;
    if (sceneBuilder_) sceneBuilder_(*this, name);
    ForEachModule([](WorldModule& m) { m.AfterSceneLoad(); });
}

void World::AppPause(bool paused) {
    paused_ = paused;
    // Handlers may add or destroy components, so a copy of Refs is walked: destroyed ones are
    // skipped and new ones are not told.
    std::vector<Ref<Component>> live(allComponents_.begin(), allComponents_.end());
    for (auto& r : live) {
        if (r && r->active_) r->OnAppPause(paused);
    }
    ForEachModule([paused](WorldModule& m) { m.AppPause(paused); });
}

void World::AppQuit() {
    std::vector<Ref<Component>> live(allComponents_.begin(), allComponents_.end());
    for (auto& r : live) {
        if (r && r->active_) r->OnAppQuit();
    }
    ForEachModule([](WorldModule& m) { m.AppQuit(); });
}

// Only records the request, so the current frame still runs to its end; a later call replaces the
// exit code.
void World::RequestQuit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

GameObject& Clone(const GameObject& original) {
    return World::Current().Clone(original, nullptr, nullptr, nullptr);
}
GameObject& Clone(const GameObject& original, Transform* parent) {
    return World::Current().Clone(original, parent, nullptr, nullptr);
}
GameObject& Clone(const GameObject& original, const Vector3& position, const Quaternion& rotation) {
    return World::Current().Clone(original, nullptr, &position, &rotation);
}
// Position and rotation are world values even under a parent.
GameObject& Clone(const GameObject& original, Transform* parent, const Vector3& position,
                  const Quaternion& rotation) {
    return World::Current().Clone(original, parent, &position, &rotation);
}
void Destroy(GameObject* object) {
    if (object) World::Current().Destroy(*object);
}
void Destroy(GameObject* object, float delay) {
    if (object) World::Current().Destroy(*object, delay);
}
void Destroy(Component* component) {
    if (!component) return;
    // Here a transform stands for its whole object, while World::Destroy refuses one.
    if (auto* t = dynamic_cast<Transform*>(component)) {
        World::Current().Destroy(t->gameObject());
        return;
    }
    World::Current().Destroy(*component);
}
void KeepAcrossLoads(GameObject* object) {
    if (object) World::Current().KeepAcrossLoads(*object);
}

}  // namespace platform
