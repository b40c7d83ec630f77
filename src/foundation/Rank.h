#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One row of the race tournament's rank list.
struct Rank {
    std::string Name;
    int32_t Level = 0;
    int32_t avatarId = 0;

    Rank() = default;
    Rank(std::string name, int32_t level, int32_t avatar) : Name(std::move(name)), Level(level), avatarId(avatar) {}
};
