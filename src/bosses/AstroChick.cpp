/*
 * Describes this boss to PatternBoss as a constant table of eleven shots. The constructor and
 * Daily refer to the same static record, so a change to the table reaches both.
 */
#include "bosses/AstroChick.h"

namespace {
using Kind = PatternBoss::Kind;
using RandomSpeeds = ShotGroups::RandomSpeeds;
constexpr PatternBoss::Shot kShots[] = {
    {"random", Kind::randomAimed, RandomSpeeds::both},
    {"nway", Kind::nway},
    {"nway2", Kind::nway},
    {"nway3", Kind::nway},
    {"sin", Kind::sinNway},
    {"linear", Kind::aimedLine},
    {"linear2", Kind::aimedLine},
    {"homing", Kind::homing},
    {"random2", Kind::random, RandomSpeeds::both},
    {"sin2", Kind::sinNway},
    {"linear3", Kind::aimedLine},
};
const PatternBoss::Member kMember{kShots, -1};
}  // namespace

AstroChick::AstroChick() : Behaviour(&kMember) {}

const PatternBoss::Member& AstroChick::Daily() { return kMember; }
