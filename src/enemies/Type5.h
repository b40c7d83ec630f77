#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Formation kind 5: group 0 on one endless loop over the whole screen, 8 s a lap whatever the
// builders asked; it never hands over.
class Type5 : public NumberedKind<Type5, 5> {
public:
    static constexpr int kTable = 20;
    static const std::array<platform::Vector3, 15> kPath;

    int g = 0;
    platform::Ref<platform::GameObject> group1;
    float tile = 1.0f;

    void MakeRoom() override;
    void OnCreate() override;
    void OnActivate() override;

private:
    std::vector<platform::Vector3> path_;  // the loop at this activation's screen factor
};
