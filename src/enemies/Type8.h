#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Formation kind 8: a pinwheel of two triangles of 12 about a column of 7; it hands over only
// when the wave fires single shots and does not dive.
class Type8 : public NumberedKind<Type8, 8> {
public:
    static constexpr int kTriangle = 12;
    static constexpr int kColumn = 7;
    static constexpr float kSettle = 4.0f;
    // The triangle's cells before the side's sign, (cx, cy) by member.
    static const std::array<platform::Vector3, kTriangle> kCells;

    float timespace = 2.0f;
    std::array<platform::Ref<platform::GameObject>, 3> group;
    float tile = 1.0f;

    // Where member m of the side group with sign s ends.
    platform::Vector3 TriangleCell(int m, int s) const;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Turn1(int group1, int leftOrRight);
    void Mid(int group);
};
