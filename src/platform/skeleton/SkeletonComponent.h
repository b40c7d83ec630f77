#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Drawable.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// What world skeletons and interface skeleton graphics share: the set-up (data, skin,
// starting animation, loop flag, time scale), the posed skeleton and its animation state,
// and the procedural drawing. Concrete classes say where the figure is drawn.
class SkeletonComponent : public Component, public Drawable {
public:
    SkeletonComponent();
    // A copy keeps the set-up and builds its own skeleton and state when it is created.
    SkeletonComponent(const SkeletonComponent& o);
    ~SkeletonComponent() override;

    std::shared_ptr<const SkeletonData> skeletonData;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;
    bool initialFlipX = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Builds the skeleton and a new animation state from the set-up and starts the starting
    // animation on track 0. Without `overwrite` an initialised component is left as it is.
    // A new state replaces the old one and with it the old listeners.
    void Initialize(bool overwrite);
    // Builds a look (skeleton and state) for `data` ahead of time, so that a later change to
    // it builds nothing: a level's enemies are prepared for the level's colours at load. Once
    // a component has prepared looks, the look it switches away from is kept too. A switch
    // gives the same as a look built afresh: setup pose, no tracks, no listeners.
    void Prepare(const std::shared_ptr<const SkeletonData>& data);
    // Empties every track, keeping the skeleton and the listeners.
    void ClearState();
    bool valid() const { return valid_; }

    Skeleton& skeleton() { return *skeleton_; }
    AnimationState& state() { return *state_; }
    // The name of what track 0 plays, empty when nothing.
    std::string AnimationName() const;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void OnFrame() override;

    void EmitDrawItems(DrawList& list) override;

protected:
    // Where and how large the figure stands, in the drawing's space.
    virtual DrawSpace drawSpace() const = 0;
    virtual Vector2 drawCenter() const = 0;
    virtual Vector2 drawSize() const = 0;

private:
    void ReplaceState(std::shared_ptr<AnimationState> state);
    // Takes the kept look of `data` when it can be reset; the current look is kept in its place.
    bool SwitchToKept(const SkeletonData* data);
    void KeepCurrent();
    static void Retire(AnimationState& state);
    // A new state in place of the one being updated: the spare, once it is free, else one
    // built; the replaced state becomes the spare.
    void ReplaceBusyState();

    struct Look {
        std::unique_ptr<Skeleton> skeleton;
        std::shared_ptr<AnimationState> state;
    };

    std::unique_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState> state_;
    std::vector<Look> kept_;
    std::shared_ptr<AnimationState> spare_;
    const SkeletonData* spareData_ = nullptr;
    bool keeping_ = false;
    bool valid_ = false;
    bool registered_ = false;
};

}  // namespace platform
