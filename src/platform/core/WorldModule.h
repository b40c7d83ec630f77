#pragma once

namespace platform {

class World;
class GameObject;

// An engine service owned by a world (physics, tweens, the store, input, drawing ...).
// A module is made on first use through World::Module<T>() and takes part in the frame
// through these phases, in the order of the frame:
class WorldModule {
public:
    explicit WorldModule(World& world) : world_(world) {}
    virtual ~WorldModule() = default;
    WorldModule(const WorldModule&) = delete;
    WorldModule& operator=(const WorldModule&) = delete;

    // 1. Start of the frame, before OnFirstFrame: input is read here.
    virtual void BeginFrame() {}
    // 2. Each fixed step, after every OnFixedStep: the physics step and its contact hooks.
    virtual void FixedStep(float /*dt*/) {}
    // 5. After routines and named calls: tweens advance.
    virtual void Advance() {}
    // 7. Drawing, before OnOverlay.
    virtual void Draw() {}
    // 8. Last of the frame, after destroyed objects are freed: the store commits.
    virtual void EndFrame() {}

    // After the components' OnAppPause / OnAppQuit.
    virtual void AppPause(bool /*paused*/) {}
    virtual void AppQuit() {}
    // Around a scene load: before the old objects go, after the builder ran.
    virtual void BeforeSceneLoad() {}
    virtual void AfterSceneLoad() {}
    // Before the world destroys its objects at its end.
    virtual void WorldEnding() {}

    // Modules run in ascending order within each phase; ties keep creation order.
    virtual int order() const { return 0; }

    World& world() const { return world_; }

private:
    World& world_;
};

}  // namespace platform
