#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "enemies/PairFlight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 34: three mirrored pairs of sub-groups of group 0 along one zig-zag of
// straight segments across the lower screen, then lifted into a 6 × 5 block.
class Type34 : public NumberedKind<Type34, 34> {
public:
    static constexpr int kMembers = 30;
    static constexpr float kSettle = 8.0f;

    platform::Ref<platform::GameObject> group;
    float tile = 1.0f;
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy5: sub-group s holds members 5s .. 5s + 4.
    std::array<PairFlight::SubGroup, 6> enemyk;
    // The zig-zag, times the screen factor once at creation; its last x is the column of the
    // sub-group that flies it next.
    std::vector<platform::Vector3> waypoints;
    std::vector<platform::Vector3> mirrored_;  // the same mirrored, for the sub-group flying it next

    Type34();
    void MakeRoom() override;
    void OnCreate() override;
    void OnActivate() override;

private:
    void Tachnhom();
    void Set_IDLE();
    platform::Routine thuchien();
    void Nhom1(const PairFlight::SubGroup& enemy, float hoanhdo);
    void Nhom2(const PairFlight::SubGroup& enemy2, float hoanhdo);
    void Fly(const PairFlight::SubGroup& five, const std::vector<platform::Vector3>& path, float hoanhdo);
};
