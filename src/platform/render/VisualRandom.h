#pragma once

#include "platform/core/RandomSource.h"
#include "platform/core/WorldModule.h"

namespace platform {

// The random source of visual effects. It is apart from the game's own source, so that an
// effect on screen never changes the rolls of the game, and it is seeded from the world's
// seed, so that a run stays repeatable.
class VisualRandom : public WorldModule {
public:
    explicit VisualRandom(World& world);
    RandomSource& source() { return source_; }

private:
    RandomSource source_;
};

}  // namespace platform
