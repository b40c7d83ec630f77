/*
 * Describes this boss to PatternBoss as a constant table of nine shots, five of them plain fans.
 * The same static record serves the constructor and Daily.
 */
#include "bosses/Balut.h"

namespace {
using Kind = PatternBoss::Kind;
using RandomSpeeds = ShotGroups::RandomSpeeds;
constexpr PatternBoss::Shot kShots[] = {
    {"random", Kind::randomAimed, RandomSpeeds::both},
    {"nway", Kind::nway},
    {"linear", Kind::aimedLine},
    {"nway2", Kind::nway},
    {"waving", Kind::wavingNway},
    {"nway3", Kind::nway},
    {"nway4", Kind::nway},
    {"nway5", Kind::nway},
    {"homing", Kind::homing},
};
const PatternBoss::Member kMember{kShots, -1};
}  // namespace

Balut::Balut() : Behaviour(&kMember) {}

const PatternBoss::Member& Balut::Daily() { return kMember; }
