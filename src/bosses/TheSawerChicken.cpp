/*
 * Describes the daily shots to PatternBoss, which keeps only a pointer to the constant below.
 */
#include "bosses/TheSawerChicken.h"

namespace {
using Kind = PatternBoss::Kind;
using RandomSpeeds = ShotGroups::RandomSpeeds;
// Entries 1 and 6 scale both ends of their random range; a reordering here must be matched in
// templateBoss.shots.
constexpr PatternBoss::Shot kShots[] = {
    {"nway", Kind::nway},
    {"random", Kind::random, RandomSpeeds::both},
    {"spiral", Kind::multiSpiral},
    {"spiral2", Kind::multiSpiral},
    {"spiral3", Kind::multiSpiral},
    {"nway2", Kind::nway},
    {"randomSpiral", Kind::randomMultiSpiral, RandomSpeeds::both},
    {"spiral4", Kind::spiral},
    {"spiral5", Kind::spiral},
};
const PatternBoss::Member kMember{kShots, -1};
}  // namespace

TheSawerChicken::TheSawerChicken() : Behaviour(&kMember) {}

const PatternBoss::Member& TheSawerChicken::Daily() { return kMember; }
