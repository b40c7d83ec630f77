/*
 * Hands PatternBoss a constant daily shot table and exposes the same table through Daily.
 */
#include "bosses/TheGalaxyPirateship.h"

namespace {
using Kind = PatternBoss::Kind;
using RandomSpeeds = ShotGroups::RandomSpeeds;
// Matched by index with templateBoss.shots; inserting an entry at the front would move the
// random-range setting off the first shot.
constexpr PatternBoss::Shot kShots[] = {
    {"random", Kind::random, RandomSpeeds::both},
    {"spiralShot", Kind::spiral},
    {"linear", Kind::aimedLine},
    {"linear2", Kind::aimedLine},
    {"nway", Kind::nway},
    {"sin", Kind::sinNway},
    {"spiralShot2", Kind::spiral},
    {"spiralShot3", Kind::spiral},
};
const PatternBoss::Member kMember{kShots, -1};
}  // namespace

TheGalaxyPirateship::TheGalaxyPirateship() : Behaviour(&kMember) {}

const PatternBoss::Member& TheGalaxyPirateship::Daily() { return kMember; }
