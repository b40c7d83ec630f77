#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Formation kind 10: an arrowhead pointing down, its left half from group 0 and its right half
// from group 1, each flying in from its side.
class Type10 : public NumberedKind<Type10, 10> {
public:
    static constexpr int kTable = 40;
    static constexpr float kSettle = 4.0f;

    std::array<platform::Ref<platform::GameObject>, 2> group;
    float timespace = 1.0f;
    float tile = 1.0f;
    float TIME = 0.0f;
    // Drawn each activation: 1 parks the members in world space, 0 relative to their group.
    int a = 0;

    // The cells of member m of n in the left (group 0) and the right (group 1) half, before f.
    static platform::Vector3 LeftCell(int m, int n);
    static platform::Vector3 RightCell(int m, int n);

    void OnCreate() override;
    void OnActivate() override;

private:
    void Turn1(int group1);
    void Turn2(int group1);
    void Fly(int g, float parkX, platform::Vector3 (*cell)(int, int));
};
