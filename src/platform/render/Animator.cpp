/*
 * Keeps a list of clips and one current clip, and turns elapsed clock time into a frame index
 * whose sprite Show hands to the SpriteRenderer. The current clip changes through Play or through
 * SetBool, which runs the transitions at once; both routes restart time and frame, and OnFrame
 * then advances them.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {
const std::string kNone;
}

void Animator::AddAnimation(FrameAnimation a) {
    // A rate of zero or less becomes 12, so OnFrame never divides by zero when it wraps the time.
    Clip c{std::move(a.name), {}, a.framesPerSecond > 0 ? a.framesPerSecond : 12.0f, a.loop};
    for (const auto& f : a.frames) c.frames.push_back(Sprite::Named(f));
    clips_.push_back(std::move(c));
    if (current_ < 0) current_ = 0;
}

void Animator::AddTransition(std::string parameter, bool value, std::string animation) {
    transitions_.push_back({std::move(parameter), value, std::move(animation)});
}

// With duplicate names the first clip added wins.
int Animator::Find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.name == name; });
    if (it == params_.end()) params_.push_back({std::string(name), value});
    else it->value = value;
    ApplyTransitions();
}

bool Animator::GetBool(std::string_view name) const {
    for (const auto& p : params_) {
        if (p.name == name) return p.value;
    }
    return false;
}

void Animator::ApplyTransitions() {
    // Order matters: the first transition whose condition holds ends the search, even if its clip
    // is already playing or unknown. A clip already playing isn't restarted, so setting the same
    // bool every frame is harmless. A parameter never set matches a transition on false.
    for (const auto& t : transitions_) {
        if (GetBool(t.parameter) != t.value) continue;
        int target = Find(t.animation);
        if (target >= 0 && target != current_) {
            current_ = target;
            frame_ = 0;
            time_ = 0.0f;
            finished_ = false;
            Show();
        }
        return;
    }
}

void Animator::Play(std::string_view animation) {
    int target = Find(animation);
    if (target < 0) {
        Log::Warning("Animator on ", gameObject().name(), " has no animation \"", animation, "\"");
        return;
    }
    // Unlike a transition, this restarts a clip that is already current.
    current_ = target;
    frame_ = 0;
    time_ = 0.0f;
    finished_ = false;
    Show();
}

const std::string& Animator::currentAnimation() const {
    return current_ >= 0 ? clips_[static_cast<size_t>(current_)].name : kNone;
}

void Animator::Show() {
    if (current_ < 0) return;
    const Clip& c = clips_[static_cast<size_t>(current_)];
    if (c.frames.empty()) return;
    if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = c.frames[static_cast<size_t>(frame_)];
}

void Animator::OnFirstFrame() { Show(); }

void Animator::OnFrame() {
    if (current_ < 0 || finished_) return;
    const Clip& c = clips_[static_cast<size_t>(current_)];
    if (c.frames.empty()) return;
    time_ += world().clock().deltaTime() * speed;
    int count = static_cast<int>(c.frames.size());
    int step = static_cast<int>(std::floor(time_ * c.framesPerSecond));
    // At 12 frames per second with 4 frames, 0.35 s gives step 4: a loop shows frame 0, a single
    // run holds frame 3 and finishes.
    int next = c.loop ? step % count : std::min(step, count - 1);
    if (!c.loop && step >= count) finished_ = true;
    if (next != frame_) {
        frame_ = next;
        Show();
    }
    // Dropping whole cycles keeps the time small without losing the remainder: 0.35 s becomes
    // about 0.017 s.
    if (c.loop && time_ * c.framesPerSecond >= count) time_ = std::fmod(time_, count / c.framesPerSecond);
}

}  // namespace platform
