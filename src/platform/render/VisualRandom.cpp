/*
 * Derives the effects' seed from the world's by XOR with a constant.
 */
#include "platform/render/VisualRandom.h"

#include "platform/core/World.h"

namespace platform {

VisualRandom::VisualRandom(World& world)
    : WorldModule(world), source_(world.random().seed() ^ 0x9E3779B97F4A7C15ull) {}

}  // namespace platform
