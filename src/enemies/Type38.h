#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "enemies/PairFlight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 38: four mirrored pairs of sub-groups of group 0, the first on a long
// winding path, into an 8 × 5 block.
class Type38 : public NumberedKind<Type38, 38> {
public:
    static constexpr int kMembers = 40;
    static constexpr float kSettle = 9.0f;

    platform::Ref<platform::GameObject> group;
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
    void SetIDLE();
    platform::Routine thuchien();
    void Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom4(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
};
