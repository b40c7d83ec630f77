#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 41: group 0 on a straight-segment path and group 1 on a curved one, both
// settling into a diamond of 30 cells. The paths are flown unscaled, the cells scaled.
class Type41 : public NumberedKind<Type41, 41> {
public:
    static constexpr int kFirst = 12;
    static constexpr int kSecond = 18;
    static constexpr float kSettle = 10.0f;
    static const std::array<platform::Vector3, 5> line1;
    static const std::array<platform::Vector3, kFirst> viri1;
    static const std::array<platform::Vector3, 6> line2;
    static const std::array<platform::Vector3, kSecond> viri2;

    std::array<platform::Ref<platform::GameObject>, 2> listgroup1;
    float tile = 1.0f;
    std::array<platform::Ref<platform::Transform>, kFirst> enemyGroup1;
    std::array<platform::Ref<platform::Transform>, kSecond> enemyGroup2;
    int TimeRun = 5;
    int TimeRun2 = 5;

    void OnCreate() override;
    void OnActivate() override;

private:
    void IdleGroup1();
    void MoveGroup1_Step1();
    void MoveGroup1_Step2();
    void IdleGroup2();
    void MoveGroup2_Step1();
    void MoveGroup2_Step2();
};
