#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class BaseShot;
class GameObject;
class ShotController;
}  // namespace platform

// The shot groups of the bosses that fire through shot controllers: picks a group by the
// difficulty index, and scales a controller's after-delays and its shots' speeds from the
// values they were authored with, so a boss fought again starts from the same pace.
class ShotGroups {
public:
    // Which random speeds of a shot follow the speed factor instead of its bullet speed.
    enum class RandomSpeeds { none, minOnly, both };

    // Index `index` among `count` groups; past either end the nearest group.
    static int Pick(int index, int count);
    // The controller of child `index` of the boss's child 2 (the shot groups), or null.
    static platform::ShotController* Group(platform::GameObject& boss, int index);
    // Shows child `index` of the boss's child 2 (hides nothing).
    static void Show(platform::GameObject& boss, int index, bool shown);

    // Keeps the after-delays of the first `entries` entries of `controller` (every entry when
    // negative) as they are now.
    void SaveDelays(platform::ShotController& controller, int entries = -1);
    // Keeps the speeds of `shot` as they are now; `random` says which of them scale.
    void SaveSpeeds(platform::BaseShot* shot, RandomSpeeds random);
    bool saved() const { return saved_; }
    // Room for the values saved, made ahead; Reset forgets them and keeps it.
    void Reserve(size_t delays, size_t speeds);
    void Reset();

    // Every kept after-delay becomes its saved value × `delayFactor`, every kept speed its
    // saved value × `speedFactor`.
    void Scale(float delayFactor, float speedFactor);
    // Puts the saved values back, only after a Scale.
    void Restore();
    bool scaled() const { return scaled_; }

private:
    struct Speeds {
        platform::Ref<platform::BaseShot> shot;
        RandomSpeeds random = RandomSpeeds::none;
        float speed = 0.0f, min = 0.0f, max = 0.0f;
    };
    platform::Ref<platform::ShotController> controller_;
    std::vector<float> delays_;
    std::vector<Speeds> speeds_;
    bool saved_ = false;
    bool scaled_ = false;
};
