#include "devtools/TestRandom.h"

#include <chrono>
#include <random>
#include <vector>

void TestRandom::RandomDS() {
    // Its own time-seeded generator: the game's one seeded source stays untouched.
    std::minstd_rand draw(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::vector<int> left{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int& slot : dsdsd) {
        const size_t i = std::uniform_int_distribution<size_t>(0, left.size() - 1)(draw);
        slot = left[i];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
