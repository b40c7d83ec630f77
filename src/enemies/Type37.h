#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "enemies/PairFlight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 37: three mirrored pairs of sub-groups of group 0 coming up from below into
// a 6 × 5 block; it hands over only when the wave fires single shots.
class Type37 : public NumberedKind<Type37, 37> {
public:
    static constexpr int kMembers = 30;
    static constexpr float kSettle = 8.0f;

    platform::Ref<platform::GameObject> group;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy5: sub-group s holds members 5s .. 5s + 4.
    std::array<PairFlight::SubGroup, 6> enemyk;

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
};
