/*
 * Gives PatternBoss this boss's table of daily shots, through a pointer to a file-level constant
 * that outlives every instance.
 */
#include "bosses/TheCloakKnightChicken.h"

namespace {
using Kind = PatternBoss::Kind;
using RandomSpeeds = ShotGroups::RandomSpeeds;
// Order matters: PatternBoss matches entry i to templateBoss.shots[i].
constexpr PatternBoss::Shot kShots[] = {
    {"randomLock", Kind::randomAimed, RandomSpeeds::both},
    {"randomSpiral", Kind::multiSpiral},
    {"nway", Kind::nway},
    {"spiral", Kind::spiral},
    {"waving", Kind::aimedWavingNway},
    {"nwayShot", Kind::nway},
};
// The -1 puts every delay under the factor.
const PatternBoss::Member kMember{kShots, -1};
}  // namespace

TheCloakKnightChicken::TheCloakKnightChicken() : Behaviour(&kMember) {}

const PatternBoss::Member& TheCloakKnightChicken::Daily() { return kMember; }
