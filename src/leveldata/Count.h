#pragma once

#include <vector>

// Enemies per group for a formation kind: one element per group.
struct Count {
    std::vector<int> moinhom;
};
