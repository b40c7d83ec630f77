#pragma once

namespace platform {
class GameObject;
}

namespace testing_support {

// Gives an enemy template the two volley objects its fire drives: children 1 (homing) and 2
// (n-way) of its child 0, each inactive with a shot controller on child 0 and the shot below,
// firing a plain pattern bullet. Child 0 and its first children are made where missing.
void AddVolleys(platform::GameObject& enemy);

}  // namespace testing_support
