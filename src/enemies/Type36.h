#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "enemies/PairFlight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 36: four mirrored pairs of sub-groups of group 0 into an 8 × 5 block; the
// first pair's paths end in their cells, the others finish with a short move.
class Type36 : public NumberedKind<Type36, 36> {
public:
    static constexpr int kMembers = 40;
    static constexpr float kSettle = 8.0f;

    platform::Ref<platform::GameObject> group;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy7: sub-group s holds members 5s .. 5s + 4.
    std::array<PairFlight::SubGroup, 8> enemyk;

    void OnCreate() override;
    void OnActivate() override;
    // The first leg's kept point lists and room in the pair flights', made with the level.
    void MakeRoom() override;

private:
    void Tachnhom();
    void Set_IDLE();
    platform::Routine thuchien();
    void Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);
    void Nhom4(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b);

    static constexpr size_t kFirstLeg = 3;
    std::vector<platform::Vector3> path_, mirrored_;  // the first leg's points, as flown and mirrored
};
