/*
 * Prepares the weights of a drop roll: Owned masks fighters not bought, and FillCumulative turns
 * weights into running totals.
 */
#include "battle/DropTable.h"

#include <string>

#include "platform/store/Store.h"

using namespace platform;

namespace {

// Weight slots of the weapon changes that need the fighter bought.
constexpr int kFirstBoughtFighter = 3;
constexpr int kLastBoughtFighter = 6;

}  // namespace

DropTable::Weights DropTable::Owned(const Weights& weights) {
    Weights w = weights;
    // The stored number multiplies the weight, so 0 removes that drop and 1 keeps it; the other
    // slots stay unchanged.
    for (int n = kFirstBoughtFighter; n <= kLastBoughtFighter; ++n)
        w[n] *= static_cast<float>(Store::GetInt("damua" + std::to_string(n)));
    return w;
}

std::shared_ptr<std::vector<float>> DropTable::Cumulative(const Weights& weights) {
    auto table = std::make_shared<std::vector<float>>(11, 0.0f);
    FillCumulative(weights, *table);
    return table;
}

void DropTable::FillCumulative(const Weights& weights, std::vector<float>& c) {
    c.assign(11, 0.0f);
    for (int i = 0; i < 9; ++i) c[i + 1] = c[i] + weights[i];
    c[10] = c[9];
}
