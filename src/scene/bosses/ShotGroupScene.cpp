/*
 * Turns rows of plain numbers into shot components and a controller that plays them in order.
 * Group makes the controller, and AddShot makes one child per row: Make picks the component and
 * its fixed look by kind, then AddShot applies the row's numbers scaled by the pace. Usual
 * supplies a row when only a kind and a speed are known. The pause never reaches the shot itself;
 * it goes into the controller's list.
 */
#include "scene/bosses/ShotGroupScene.h"

#include <algorithm>
#include <cmath>

#include "platform/bullets/CircleShot.h"
#include "platform/bullets/HoleCircleShot.h"
#include "platform/bullets/HomingShot.h"
#include "platform/bullets/LinearShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/RandomSpiralMultiShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/bullets/SinWaveNwayShot.h"
#include "platform/bullets/SpiralMultiShot.h"
#include "platform/bullets/SpiralShot.h"
#include "platform/bullets/WavingNwayShot.h"
#include "platform/core/GameObject.h"
#include "scene/SceneParts.h"
#include "scene/bosses/BossKit.h"

using namespace platform;

namespace scene {
namespace {

// The same for every shot from AddShot, whatever its speed, so a slower bullet gets less far
// before its release.
constexpr float kBulletLife = 6.0f;

// Adds the component for `kind` and sets what rows cannot express, such as angles and inner
// delays. Count and speed are left to the caller. `aimed` is an output: it tells AddShot whether
// the shot must be pointed at the ship.
BaseShot& Make(GameObject& o, ShotGroupScene::Kind kind, bool& aimed) {
    using Kind = ShotGroupScene::Kind;
    aimed = false;
    switch (kind) {
        case Kind::randomAimed:
        case Kind::random: {
            auto& s = o.AddComponent<RandomShot>();
            // The comparison is evaluated first, then stored in `aimed` and from there in the
            // shot, so both agree. The range on the next line depends on it: 40 when aimed, 120
            // otherwise.
            s.aiming = aimed = kind == Kind::randomAimed;
            s.randomRangeSize = aimed ? 40.0f : 120.0f;
            s.randomSpeedMin = 0.0f;  // set from the row below
            return s;
        }
        case Kind::nway: {
            auto& s = o.AddComponent<NwayShot>();
            s.wayNum = 5;
            s.betweenAngle = 14.0f;
            s.nextLineDelay = 0.2f;
            return s;
        }
        case Kind::sinNway: {
            auto& s = o.AddComponent<SinWaveNwayShot>();
            s.wayNum = 4;
            s.betweenAngle = 20.0f;
            s.nextLineDelay = 0.25f;
            return s;
        }
        case Kind::wavingNway:
        case Kind::aimedWavingNway: {
            auto& s = o.AddComponent<WavingNwayShot>();
            s.wayNum = 3;
            s.betweenAngle = 12.0f;
            s.nextLineDelay = 0.15f;
            s.aiming = aimed = kind == Kind::aimedWavingNway;
            return s;
        }
        case Kind::line:
        case Kind::aimedLine: {
            auto& s = o.AddComponent<LinearShot>();
            s.betweenDelay = 0.08f;
            s.aiming = aimed = kind == Kind::aimedLine;
            return s;
        }
        case Kind::homing: {
            auto& s = o.AddComponent<HomingShot>();
            s.betweenDelay = 0.12f;
            s.homingAngleSpeed = 45.0f;
            // Has no `aiming` flag set, yet still needs the ship as its target, so `aimed` is
            // raised by hand.
            aimed = true;
            return s;
        }
        case Kind::circle: return o.AddComponent<CircleShot>();
        case Kind::hole: {
            auto& s = o.AddComponent<HoleCircleShot>();
            s.holeSize = 40.0f;
            // There is no unaimed variant of this kind.
            s.aiming = aimed = true;
            return s;
        }
        case Kind::spiral: {
            auto& s = o.AddComponent<SpiralShot>();
            s.shiftAngle = 13.0f;
            s.betweenDelay = 0.03f;
            return s;
        }
        case Kind::multiSpiral: {
            auto& s = o.AddComponent<SpiralMultiShot>();
            s.spiralWayNum = 4;
            s.shiftAngle = 9.0f;
            s.betweenDelay = 0.08f;
            return s;
        }
        case Kind::randomMultiSpiral: {
            auto& s = o.AddComponent<RandomSpiralMultiShot>();
            s.spiralWayNum = 3;
            s.shiftAngle = 10.0f;
            return s;
        }
    }
    // Reached only by a kind without a case above; a plain circle keeps the returned reference
    // valid.
    return o.AddComponent<CircleShot>();
}

}  // namespace

BaseShot& ShotGroupScene::AddShot(BossKit& kit, GameObject& group, const std::string& name, const Row& row,
                                  const Pace& pace) {
    GameObject& o = Child(kit.world(), name, group);
    bool aimed = false;
    BaseShot& s = Make(o, row.kind, aimed);
    // Rounds to the nearest count instead of cutting off: 3 bullets at 1.25 give 3.75 and so 4.
    // The lower bound of 1 keeps a small factor from leaving a shot with no bullets.
    s.bulletNum = std::max(1, static_cast<int>(std::lround(static_cast<float>(row.bullets) * pace.bullets)));
    s.bulletSpeed = row.speed * pace.speed;
    s.useAutoRelease = true;
    s.autoReleaseTime = kBulletLife;
    // These two types take a speed range besides bulletSpeed, so it must be derived after the
    // scaled speed is set. A row speed of 3.0 at pace 1.1 gives 3.3, hence 2.64 to 3.96.
    if (auto* r = dynamic_cast<RandomShot*>(&s)) {
        r->randomSpeedMin = s.bulletSpeed * 0.8f;
        r->randomSpeedMax = s.bulletSpeed * 1.2f;
    } else if (auto* r = dynamic_cast<RandomSpiralMultiShot*>(&s)) {
        r->randomSpeedMin = s.bulletSpeed * 0.8f;
        r->randomSpeedMax = s.bulletSpeed * 1.2f;
    }
    if (aimed) kit.AimAtShip(s);
    return s;
}

ShotController& ShotGroupScene::Group(BossKit& kit, GameObject& boss, const std::string& name,
                                      std::span<const Row> rows, const Pace& pace, bool shown) {
    ShotController& c = kit.ShotGroup(boss, name);
    c.loop = true;
    c.startOnActivate = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        BaseShot& s = AddShot(kit, c.gameObject(), "Shot" + std::to_string(i), rows[i], pace);
        // Row order becomes firing order. The pause is scaled here: 1.4 at 0.85 is stored as 1.19.
        c.shotList.push_back({&s, rows[i].after * pace.after});
    }
    // Comes last, so the final active state is set on a group whose list is already full.
    c.gameObject().SetActive(shown);
    return c;
}

// `speed` passes through unchanged except for homing, which is slowed to 0.8 of it. The result is
// unscaled; a pace may still be applied in AddShot.
ShotGroupScene::Row ShotGroupScene::Usual(Kind kind, float speed) {
    switch (kind) {
        case Kind::randomAimed: return {kind, 14, speed, 1.6f};
        case Kind::random: return {kind, 18, speed, 1.6f};
        case Kind::nway: return {kind, 3, speed, 1.2f};
        case Kind::sinNway: return {kind, 3, speed, 1.4f};
        case Kind::wavingNway:
        case Kind::aimedWavingNway: return {kind, 4, speed, 1.4f};
        case Kind::line:
        case Kind::aimedLine: return {kind, 6, speed, 1.0f};
        case Kind::homing: return {kind, 5, speed * 0.8f, 1.8f};
        case Kind::circle: return {kind, 18, speed, 1.4f};
        case Kind::hole: return {kind, 24, speed, 1.6f};
        case Kind::spiral: return {kind, 30, speed, 1.4f};
        case Kind::multiSpiral: return {kind, 24, speed, 1.6f};
        case Kind::randomMultiSpiral: return {kind, 24, speed, 1.6f};
    }
    // Middle values for a kind without a case, matching the circle that Make falls back to.
    return {kind, 10, speed, 1.5f};
}

}  // namespace scene
