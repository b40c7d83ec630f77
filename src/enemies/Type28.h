#pragma once

#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 28: a snake of up to 35 members of group 0 on an endless closed loop, one
// joining every 0.2 s. It never hands over and has no creation step of the base's.
class Type28 : public NumberedKind<Type28, 28> {
public:
    static constexpr int kMembers = 35;
    static constexpr float kJoinSeconds = 0.2f;

    platform::Ref<platform::GameObject> group;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;

    // The loop's points, unscaled.
    static const std::vector<platform::Vector3>& Loop();

private:
    void Thuchien();
    // Walks the members and loop points kept below, filled by Thuchien at each activation.
    platform::Routine Xep();

    std::vector<platform::Ref<platform::Transform>> enemy_;
    std::vector<platform::Vector3> mid_;
};
