#pragma once

#include <cstdint>

// The physics layers of the battle, named once for every part of the scene that places a
// collider or casts against one.
namespace scene::layers {

constexpr int kPlayerShot = 8;
constexpr int kEnemy = 9;
constexpr int kEnemyBullet = 10;
constexpr int kPatternBullet = 11;
constexpr int kShotRemover = 12;
constexpr int kCoin = 13;
constexpr int kCoinRemover = 14;
// The walls the small bosses of mini-boss 3 bounce on; they meet nothing else.
constexpr int kBossWalls = 15;

constexpr uint32_t Bit(int layer) { return 1u << layer; }

// What a player shot's hit test and splash see.
constexpr uint32_t kShotTargets = Bit(kEnemy);
// Where the beam stops: enemies hurt, their bullets only block it.
constexpr uint32_t kBeamStops = Bit(kEnemy) | Bit(kEnemyBullet) | Bit(kPatternBullet);

}  // namespace scene::layers
