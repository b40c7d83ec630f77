#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 7: group 0 on an endless zig-zag in five passes down the screen; it never
// hands over and skips the base's creation.
class Type7 : public NumberedKind<Type7, 7> {
public:
    static constexpr int kTable = 10;
    static const std::array<platform::Vector3, 15> kPath;

    std::array<platform::Ref<platform::Transform>, kTable> hazards;
    platform::Ref<platform::GameObject> group1;
    float TIME = 0.0f;

    void MakeRoom() override;
    void OnCreate() override;
    void OnActivate() override;

private:
    std::vector<platform::Vector3> path_;  // the zig-zag at this activation's screen factor
};
