#pragma once

#include <array>
#include <memory>
#include <vector>

// The drop roll's tables that the wave spawners build from a wave entry's nine weights.
class DropTable {
public:
    using Weights = std::array<float, 9>;

    // The weights with the weapon changes 3..6 kept only for the fighters owned ("damua" + n).
    // Masked in a copy: the entry's own weights must still offer a fighter bought later on.
    static Weights Owned(const Weights& weights);
    // c0..c10: c0 = 0, c(i+1) = c(i) + weight i; c9 and c10 both hold the total.
    static std::shared_ptr<std::vector<float>> Cumulative(const Weights& weights);
    // The same into a table of one's own.
    static void FillCumulative(const Weights& weights, std::vector<float>& table);
};
