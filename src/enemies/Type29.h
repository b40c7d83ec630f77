#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "enemies/PairFlight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 29: four mirrored pairs of sub-groups of group 0 on curved paths into an
// 8 × 5 block; the pairs start a second apart and all arrive together.
class Type29 : public NumberedKind<Type29, 29> {
public:
    static constexpr int kMembers = 40;
    static constexpr float kSettle = 7.0f;

    platform::Ref<platform::GameObject> group;
    float tile = 1.0f;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy7: sub-group s holds members 5s .. 5s + 4.
    std::array<PairFlight::SubGroup, 8> enemyk;

    void OnCreate() override;
    void OnActivate() override;
    // Room in the pair flights' kept lists, made with the level.
    void MakeRoom() override;

private:
    void Tachnhom();
    void Set_IDLE();
    platform::Routine thuchien();
    void Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom4(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
};
