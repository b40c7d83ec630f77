#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace platform {

// A named run of sprite frames.
struct FrameAnimation {
    std::string name;
    std::vector<std::string> frames;  // sprite names
    float framesPerSecond = 12.0f;
    bool loop = true;
};

// Plays frame animations on the sprite renderer of its object, on the game clock. The first
// animation added plays at the start; bool parameters switch animations through
// transitions. Clearing `enabled` freezes the animation on its current frame.
class Animator final : public Behaviour<Animator> {
public:
    float speed = 1.0f;

    void AddAnimation(FrameAnimation animation);
    // While parameter `parameter` equals `value`, `animation` plays.
    void AddTransition(std::string parameter, bool value, std::string animation);

    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;

    // Starts `animation` from its first frame; unknown names are logged and ignored.
    void Play(std::string_view animation);
    const std::string& currentAnimation() const;
    int currentFrame() const { return frame_; }
    // A non-looping animation that has shown its last frame for its full time.
    bool finished() const { return finished_; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Clip {
        std::string name;
        std::vector<Sprite> frames;
        float framesPerSecond;
        bool loop;
    };
    struct Transition {
        std::string parameter;
        bool value;
        std::string animation;
    };
    struct Param {
        std::string name;
        bool value;
    };
    void Show();
    void ApplyTransitions();
    int Find(std::string_view name) const;

    std::vector<Clip> clips_;
    std::vector<Transition> transitions_;
    std::vector<Param> params_;
    int current_ = -1;
    int frame_ = 0;
    float time_ = 0.0f;
    bool finished_ = false;
};

}  // namespace platform
