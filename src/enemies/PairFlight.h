#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

class FormationMoves;

// The mirrored flights of the kinds that bring group 0 in as pairs of five-member
// sub-groups: sub-group A flies a table, sub-group B the same table mirrored in x, and each
// member then settles into its cell in one of two mirrored columns.
class PairFlight {
public:
    using SubGroup = std::array<platform::Ref<platform::Transform>, 5>;

    // One pair's flight. Member i starts its path `memberStep`·i s after the pair and flies it
    // over T + `pathSeconds`; its move into the cell (x, top + rowStep·i), or (-x, ...) for B,
    // starts `memberStep`·i + `cellDelay` s after the pair, whatever T is.
    struct Leg {
        std::span<const platform::Vector3> points;  // unscaled; copied and scaled per member
        float pathSeconds = 4.0f;
        float memberStep = 0.1f;
        float cellDelay = 4.0f;
        float cellSecondsA = 1.5f;
        float cellSecondsB = 1.5f;
        float x = 0.0f;
        float top = 2.8f;
        float rowStep = -0.7f;
    };

    // Splits the first `n` members of group 0 in order: slot i of sub-group s holds member
    // 5s + i. A member the group lacks stays empty (reported once by `member`).
    static void Split(const FormationMoves& moves, int n, std::span<platform::Ref<platform::Transform>> all,
                      std::span<SubGroup> subs);
    // Parks every held member at `at`, set at once.
    static void Park(std::span<const platform::Ref<platform::Transform>> all, const platform::Vector3& at);
    // Flies A and B along the leg; f is the screen factor and T the wave's time value.
    static void Fly(const SubGroup& a, const SubGroup& b, const Leg& leg, float f, float T);
    // A fresh copy of the table, every coordinate times f.
    static std::vector<platform::Vector3> Copy(std::span<const platform::Vector3> table, float f);
    // Room in the kept lists the flights scale their tables into, made with the level.
    static void MakeRoom(std::initializer_list<std::span<const platform::Vector3>> tables);
};
