#pragma once

#include <span>
#include <string>

#include "bosses/PatternBoss.h"

namespace platform {
class BaseShot;
class GameObject;
class ShotController;
}  // namespace platform

namespace scene {

class BossKit;

// The shot groups of the bosses that fire through shot controllers, made from rows: a kind,
// its bullet count and speed, and the pause after it in the controller's list.
class ShotGroupScene {
public:
    using Kind = PatternBoss::Kind;

    struct Row {
        Kind kind;
        int bullets;
        float speed;
        float after;
    };
    // How a group differs from the rows: counts, speeds and pauses scaled.
    struct Pace {
        float bullets, speed, after;
    };
    static constexpr Pace kAuthored{1.0f, 1.0f, 1.0f};

    // A shot of `kind` on a new child of `group` named `name`, with the kind's look and the
    // row's numbers; aimed kinds aim at the ship.
    static platform::BaseShot& AddShot(BossKit& kit, platform::GameObject& group, const std::string& name,
                                       const Row& row, const Pace& pace = kAuthored);
    // A group on a new child of the boss's child 2, its list the rows in order, repeating
    // while shown; inactive when `shown` is false. It never starts on its own.
    static platform::ShotController& Group(BossKit& kit, platform::GameObject& boss, const std::string& name,
                                           std::span<const Row> rows, const Pace& pace = kAuthored, bool shown = false);
    // The row of a kind with its usual count, speed and pause, at `speed`.
    static Row Usual(Kind kind, float speed);
};

}  // namespace scene
