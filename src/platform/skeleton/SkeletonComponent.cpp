#include "platform/skeleton/SkeletonComponent.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"

namespace platform {

namespace {

// What a prepared look makes room for.
constexpr size_t kLookTracks = 2;
constexpr size_t kLookListeners = 4;

// How the drawing bends the sprite so that a person can tell the animations apart:
// idle breathes, an attack swells and reddens, a death shrinks, tips over and fades.
struct Pose {
    Vector2 scale = Vector2::one();
    float rotation = 0.0f;
    Color tint = Color::white();
};

Pose PoseFor(const TrackEntry* entry) {
    Pose p;
    if (!entry) return p;
    const float t = entry->progress();
    switch (SkeletonData::PoseOf(entry->animation())) {
        case AnimationPose::Death:
            p.scale = Vector2::one() * (1.0f - 0.6f * t);
            p.rotation = -90.0f * t;
            p.tint = Color(0.6f, 0.6f, 0.6f, 1.0f - 0.8f * t);
            break;
        case AnimationPose::Attack: {
            float swell = std::sin(Mathf::PI * t);
            p.scale = Vector2::one() * (1.0f + 0.25f * swell);
            p.tint = Color(1.0f, 1.0f - 0.5f * swell, 1.0f - 0.5f * swell, 1.0f);
            break;
        }
        case AnimationPose::Idle:
        case AnimationPose::Auto:
            p.scale = Vector2(1.0f, 1.0f + 0.05f * std::sin(2.0f * Mathf::PI * t));
            break;
    }
    return p;
}

}  // namespace

SkeletonComponent::SkeletonComponent()
    : skeleton_(std::make_unique<Skeleton>()), state_(std::make_shared<AnimationState>()) {}

SkeletonComponent::SkeletonComponent(const SkeletonComponent& o)
    : Component(o), Drawable(o), skeletonData(o.skeletonData), initialSkinName(o.initialSkinName),
      startingAnimation(o.startingAnimation), startingLoop(o.startingLoop), timeScale(o.timeScale),
      initialFlipX(o.initialFlipX), sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder),
      skeleton_(std::make_unique<Skeleton>()), state_(std::make_shared<AnimationState>()) {}

SkeletonComponent::~SkeletonComponent() = default;

void SkeletonComponent::Initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    if (!skeletonData) {
        Log::Warning("Skeleton on \"", gameObject().name(), "\" has no skeleton data; nothing to show");
        skeleton_ = std::make_unique<Skeleton>();
        ReplaceState(std::make_shared<AnimationState>());
        valid_ = false;
        return;
    }
    // Enemies re-initialise on every change of colour: with the same data, the skeleton and
    // a state no one else holds are reset in place rather than built again; with other data
    // a prepared look is switched to.
    const bool sameData = skeleton_ && skeleton_->data() == skeletonData.get();
    bool freshState = false;
    if (sameData) {
        skeleton_->Reset();
    } else if (!(keeping_ && SwitchToKept(skeletonData.get()))) {
        if (keeping_) KeepCurrent();
        skeleton_ = std::make_unique<Skeleton>(skeletonData);
        freshState = true;
    }
    skeleton_->flipX = initialFlipX;
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    if (freshState)
        ReplaceState(std::make_shared<AnimationState>(skeletonData));
    else if (sameData && !(state_ && state_.use_count() == 1 && state_->Reset()))
        ReplaceBusyState();  // re-initialised from inside its own update (a listener)
    valid_ = true;
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonComponent::Prepare(const std::shared_ptr<const SkeletonData>& data) {
    if (!data) return;
    keeping_ = true;
    // Room for what a look takes in battle: its track, a listener or two.
    if (state_) state_->Reserve(kLookTracks, kLookListeners);
    if (skeleton_ && skeleton_->data() == data.get()) return;
    for (const Look& k : kept_)
        if (k.skeleton->data() == data.get()) return;
    Look look{std::make_unique<Skeleton>(data), std::make_shared<AnimationState>(data)};
    look.state->Reserve(kLookTracks, kLookListeners);
    kept_.push_back(std::move(look));
}

void SkeletonComponent::ReplaceBusyState() {
    // The state being updated stays with the update; it is the next spare, free again once
    // the update lets it go. Made for the skeleton's data, as the new one is.
    std::shared_ptr<AnimationState> replaced = state_;
    if (spare_ && spareData_ == skeletonData.get() && spare_.use_count() == 1 && spare_->Reset())
        ReplaceState(std::move(spare_));
    else
        ReplaceState(std::make_shared<AnimationState>(skeletonData));
    spare_ = std::move(replaced);
    spareData_ = skeletonData.get();
}

bool SkeletonComponent::SwitchToKept(const SkeletonData* data) {
    for (Look& k : kept_) {
        if (k.skeleton->data() != data) continue;
        // A state still held elsewhere (an update under way) is left for a later switch.
        if (k.state.use_count() != 1 || !k.state->Reset()) continue;
        k.skeleton->Reset();
        if (state_) Retire(*state_);
        std::swap(k.skeleton, skeleton_);
        std::swap(k.state, state_);
        return true;
    }
    return false;
}

void SkeletonComponent::Retire(AnimationState& state) {
    // As a replaced state: told nothing more, and its entries given back as a freed one's are.
    state.Dispose();
    state.ClearTracks();
}

void SkeletonComponent::KeepCurrent() {
    if (!skeleton_ || !skeleton_->data() || !state_) return;
    Retire(*state_);
    kept_.push_back({std::move(skeleton_), std::move(state_)});
}

void SkeletonComponent::ReplaceState(std::shared_ptr<AnimationState> state) {
    if (state_) state_->Dispose();
    state_ = std::move(state);
}

void SkeletonComponent::ClearState() { state_->ClearTracks(); }

std::string SkeletonComponent::AnimationName() const {
    const TrackEntry* e = state_->GetCurrent(0);
    return e ? e->name() : std::string();
}

void SkeletonComponent::OnCreate() { Initialize(false); }

void SkeletonComponent::OnActivate() {
    if (!registered_) {
        world().Module<DrawList>().Register(*this);
        registered_ = true;
    }
}

void SkeletonComponent::OnDeactivate() {
    if (registered_) {
        world().Module<DrawList>().Unregister(*this);
        registered_ = false;
    }
}

void SkeletonComponent::OnDestroy() {
    OnDeactivate();
    state_->Dispose();
}

void SkeletonComponent::OnFrame() {
    // A listener may re-initialise this component and so replace the state being updated.
    std::shared_ptr<AnimationState> keep = state_;
    keep->Update(Time::deltaTime() * timeScale);
}

void SkeletonComponent::EmitDrawItems(DrawList& list) {
    if (!valid_) return;
    const Pose pose = PoseFor(state_->GetCurrent(0));
    // Filled in place: the slot's name keeps its room, so a long sprite name takes no block.
    DrawItem& item = list.NewItem();
    item.kind = DrawKind::Sprite;
    item.space = drawSpace();
    item.sortingLayer = sortingLayer;
    item.order = sortingOrder;
    item.sprite.assign(skeletonData->sprite.empty() ? skeletonData->name : skeletonData->sprite);
    item.center = drawCenter();
    Vector2 size = drawSize();
    item.size = Vector2(size.x * pose.scale.x, size.y * pose.scale.y);
    item.rotation = transform().eulerAngles().z + pose.rotation;
    item.flipX = skeleton_->flipX;
    item.color = skeleton_->color * skeleton_->skinTint() * pose.tint;
    item.source = Ref<GameObject>(&gameObject());
}

}  // namespace platform
