#pragma once

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "battle/SpecialBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {
class AudioSource;
class CircleCollider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace platform

class Done_DestroyByContact;

namespace scene {

class BossKit;

// What the mini-boss templates are built from: their tables, parts, hazards, bars and figures.
namespace miniboss {

// The daily table as authored: rows 0 and 9 carry the design, the ramp fills the rows between.
template <class Row>
std::vector<Row> Daily(const Row& first, const Row& last) {
    std::vector<Row> rows(10);
    rows.front() = first;
    rows.back() = last;
    return rows;
}

template <class Row, size_t N>
void Tables(MiniBossTable<Row>& t, const Row (&rows)[N], const Row& daily0, const Row& daily9) {
    t.InfoBoss.assign(std::begin(rows), std::end(rows));
    t.templateBossDailyChallenger2 = Daily(daily0, daily9);
}

// The explosion, pickups and coin of the enemy template.
void TakeLooks(BossKit& kit, Done_DestroyByContact& health);
platform::CircleCollider2D& Circle(platform::GameObject& o, float radius, bool trigger);
// Something of a boss that hurts the ship it touches and cannot be shot.
platform::GameObject& Hazard(BossKit& kit, const std::string& name, platform::GameObject& parent,
                             const std::string& sprite, float radius, bool active = true);
// A health bar above a part: its holder (the grandparent of the bar, which the part's health
// shows and hides), hidden.
platform::GameObject& Bar(BossKit& kit, platform::GameObject& part, Done_DestroyByContact& health, float above);
// A hittable part of a boss whose death calls back into the boss.
Done_DestroyByContact& Part(BossKit& kit, platform::GameObject& o, float radius, SpecialBoss kind, int number);
// A figure on a new child of `parent`, with its animations.
platform::SkeletonAnimation& Figure(BossKit& kit, platform::GameObject& parent, const std::string& name,
                                    const std::string& sprite, float size,
                                    std::vector<platform::AnimationData> animations);
// The root's own body figure, with the boss's animations.
platform::SkeletonAnimation& Body(platform::GameObject& root, const std::string& name, const std::string& sprite,
                                  float size, std::vector<platform::AnimationData> animations);
Done_DestroyByContact& Finish(BossKit& kit, platform::GameObject& root);

// A controller sound field and the sound it is made from.
struct NamedSound {
    platform::Ref<platform::AudioSource>* field;
    const char* name;
};
// The controller's sounds of a boss family, made once under a node of their own.
void ControllerSounds(BossKit& kit, const char* node, std::initializer_list<NamedSound> sounds);

}  // namespace miniboss
}  // namespace scene
