#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Formation kind 3: a wedge of seven columns pointing down, its two halves flying in from the
// lower corners: group 1 on the left, group 0 on the right.
class Type3 : public NumberedKind<Type3, 3> {
public:
    // Members a half places; further members stay where the spawner put them.
    static constexpr int kMaxPerGroup = 40;
    static constexpr float kSettle = 5.0f;

    // [0] group 1 (the left half), [1] group 0 (the right half).
    std::array<platform::Ref<platform::GameObject>, 2> group2;
    float timespace = 2.0f;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Turn1(int group);
    void Turn2(int group);
};
