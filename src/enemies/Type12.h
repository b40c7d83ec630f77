/*
 * Declares the tables and timing for two groups on mirrored looping tracks; activation fills the
 * member tables and Move1 reads them.
 */
#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 12: groups 0 and 1 down two mirrored endless zig-zags; it never hands over.
class Type12 : public NumberedKind<Type12, 12> {
public:
    static constexpr int kTable = 30;
    static const std::array<platform::Vector3, 7> kPath;

    float timeRun1 = 6.0f;
    // Group 0's count, which bounds the filling of both tables; it may exceed kTable, so the loop
    // clamps it.
    int hhhhh = 0;
    std::array<platform::Ref<platform::Transform>, kTable> hazards1;
    std::array<platform::Ref<platform::Transform>, kTable> hazards2;
    std::array<platform::Ref<platform::GameObject>, 2> group;
    float tile = 1.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Move1();
};
