#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 16: two side blocks of ten on a zig-zag path and two middle columns of five
// dropping in, a block of six columns; it hands over even without a spawner.
class Type16 : public NumberedKind<Type16, 16> {
public:
    static constexpr int kTable = 20;
    static constexpr float kSettle = 14.0f;
    static const std::array<platform::Vector3, 10> kPath;  // the side path before its cell

    float timeRun1 = 10.0f;
    int hhhk = 0;
    std::array<platform::Ref<platform::Transform>, kTable> hazards1;
    std::array<platform::Ref<platform::Transform>, kTable> hazards2;
    std::array<std::array<platform::Ref<platform::Transform>, 5>, 2> hazards3;
    std::array<std::array<platform::Ref<platform::Transform>, 5>, 2> hazards4;
    std::array<platform::Ref<platform::GameObject>, 4> group;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;

private:
    std::vector<platform::Vector3> path_;  // one side flight's points, refilled per member
    void Move2();
    platform::Routine Thuchien();
};
