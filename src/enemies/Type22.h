#pragma once

#include <array>
#include <span>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 22: the five groups one after another, 2 s apart, each on a path of its own
// into one of five columns.
class Type22 : public NumberedKind<Type22, 22> {
public:
    static constexpr int kPerGroup = 5;
    static constexpr float kSettle = 13.0f;

    float time_move = 2.5f;
    std::array<platform::Ref<platform::GameObject>, kGroups> group;
    std::array<platform::Vector3, 11> way1{};
    std::array<platform::Vector3, 8> way2{};
    std::array<platform::Vector3, 8> way3{};
    std::array<platform::Vector3, 8> way4{};
    std::array<platform::Vector3, 7> way5{};
    float tile = 1.0f;

    Type22();
    void OnCreate() override;
    void OnActivate() override;

private:
    void TakeGroups();
    void SetIDLE();
    void Turn1(int group, std::span<const platform::Vector3> way, float hoanhdo);
    platform::Routine Total();
};
