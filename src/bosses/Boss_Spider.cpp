/*
 * Describes the boss purely as a constant shot table handed to PatternBoss; the constructor and
 * Daily() share the one kMember, so an edit to the table reaches both.
 */
#include "bosses/Boss_Spider.h"

namespace {
using Kind = PatternBoss::Kind;
using RandomSpeeds = ShotGroups::RandomSpeeds;
constexpr PatternBoss::Shot kShots[] = {
    {"linear", Kind::aimedLine},
    {"homingShot", Kind::homing},
    {"random", Kind::random, RandomSpeeds::minOnly},
    {"sin", Kind::sinNway},
    {"linear2", Kind::aimedLine},
    {"circleShot", Kind::circle},
    {"hole", Kind::hole},
    {"nway", Kind::nway},
};
const PatternBoss::Member kMember{kShots, 8};
}  // namespace

Boss_Spider::Boss_Spider() : Behaviour(&kMember) {}

const PatternBoss::Member& Boss_Spider::Daily() { return kMember; }
