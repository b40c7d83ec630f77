/*
 * Supplies the daily shot table that PatternBoss reads when it saves the speeds to scale.
 */
#include "bosses/TheDonkeyChicken.h"

namespace {
using Kind = PatternBoss::Kind;
using RandomSpeeds = ShotGroups::RandomSpeeds;
// Keep the order in step with templateBoss.shots: the entry at index 2 alone asks for its random
// range to scale, the others for their bullet speed.
constexpr PatternBoss::Shot kShots[] = {
    {"linear", Kind::aimedLine},
    {"linear2", Kind::aimedLine},
    {"random", Kind::random, RandomSpeeds::both},
    {"linear3", Kind::line},
    {"linear4", Kind::line},
    {"sin", Kind::sinNway},
    {"homingShot", Kind::homing},
    {"homingShot2", Kind::homing},
    {"waving", Kind::wavingNway},
    {"sinNWay", Kind::sinNway},
    {"sinNWay2", Kind::sinNway},
};
const PatternBoss::Member kMember{kShots, -1};
}  // namespace

TheDonkeyChicken::TheDonkeyChicken() : Behaviour(&kMember) {}

const PatternBoss::Member& TheDonkeyChicken::Daily() { return kMember; }
