/*
 * Flies one enemy wave in a fully built battle scene and tracks its members, errors and flight
 * time. The constructor puts the scene into a running fight, and `Fly` then assembles the wave
 * container, lets the spawner run for the gap, records the members and activates the formation.
 * All stepping here after construction goes through `StepSeconds`, which silences the ship's guns
 * before each frame and advances the flight clock. The remaining queries read what `Fly` left
 * behind.
 */
#include "common/FormationFlight.h"

#include <cmath>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/PlayerControll.h"
#include "enemies/LV1_W1_ALL.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/BattleScene.h"

#include "weapons/Turn_Off_Fire.h"

using namespace platform;

namespace testing_support {

FormationFlight::FormationFlight(uint64_t seed) : w(seed) {
    c = &scene::BattleScene::Build(w.world());
    w.Step();
    for (int f = 0; f < 7; ++f) Store::SetInt("limitlv" + std::to_string(f), 10);
    // A running fight with the ship in view, its steering off so that it stays put.
    c->ShowImagePlayer(0);
    c->playerControll->SetEnabled(false);
    c->player->SetActive(true);
    c->player->transform().SetPosition(Vector3(0.0f, -4.0f, 0.0f));
    c->playerdied = false;
    c->Game_state = true;
    c->mang = 2;
    c->dan = 1;
    // Not a first play: bullets near the ship would slow the clock for the tutorial.
    Store::SetInt("TutorialStart", 1);
}

void FormationFlight::HoldShipsFire() {
    // The wave flies untouched: the ship's own guns are other tests' business. The controller
    // re-arms them whenever the ship comes back, so this holds them frame by frame. Level 0
    // would not do: the beam stays on at level 0.
    for (const auto& gun : c->TurnOf)
        if (gun) gun->TurnOffFire();
}

bool FormationFlight::Fly(const Wave& wave) {
    // Kinds index the template table directly, but 0 is refused and the table size is an exclusive
    // bound: with 5 entries, kinds 1 to 4 can fly, provided their entry is not null.
    ImportXML* table = c->thongtinwave.get();
    if (!table || wave.kind < 1 || wave.kind >= static_cast<int>(table->typeMoveEnemy.size()) ||
        !table->typeMoveEnemy[wave.kind]) {
        // ADD_FAILURE records the failure without leaving the function, so the explicit return is
        // what stops the setup.
        ADD_FAILURE() << "the authored scene has no template of formation kind " << wave.kind;
        return false;
    }
    // Clearing here limits `Errors` to this flight, leaving out whatever building the scene
    // logged.
    w.ClearLog();
    World& world = w.world();
    container = &world.CreateObject("Wave " + std::to_string(wave.kind));
    world.CreateObject("Title", &container->transform()).SetActive(false);
    if (wave.withSpawner) {
        GameObject* copy = ObjectPool::Spawn(table->Taoga.get(), &container->transform(), true);
        spawner = copy ? copy->GetComponent<EnemyLevel1_2>() : nullptr;
        if (!spawner) {
            ADD_FAILURE() << "the scene's spawner template gave no spawner";
            return false;
        }
        // These settings are all in place before the spawner is activated further down.
        EnemyLevel1_2& s = *spawner;
        s.sothutuWave = 1;
        s.Done = (*table->chickenDone)[0];
        s.k = table->countenemy[wave.kind].moinhom;
        s.health = 10;
        s.score = 100;
        s.xaxsuat_raqua = std::make_shared<std::array<float, 9>>();
        s.TIME = wave.TIME;
        s.isdanduoi = wave.fireKind;
        s.noSpriteBullet = 1;
        s.israndom = true;
        s.max = 3.0f;
        s.speed = -4.0f;
        s.timeTobeginFire = 1.0f;
        s._BulletNum = 3;
        s._BulletSpeed = 2.0f;
        s._AutoReleaseTime = 4.0f;
        s._BetweenDelay = 2.0f;
        s.bulletnum = 6;
        s.bulletSpeed = 2.0f;
        s.wayNum = 3;
        s.giancach = 2.0f;
        s.isfindPlayer = wave.dives;
        s.typeOfFindPlayer = 2;
        s.timespace = 2.0f;
        s.timeBegin = 5.0f;
    } else {
        // Keeps child index 1 occupied, otherwise the formation would move up into the spawner's
        // place.
        world.CreateObject("NoSpawner", &container->transform()).SetActive(false);
    }
    GameObject* copy = ObjectPool::Spawn(table->typeMoveEnemy[wave.kind].get(), &container->transform(), true);
    formation = copy ? copy->GetComponent<LV1_W1_ALL>() : nullptr;
    if (!formation) {
        ADD_FAILURE() << "the template of kind " << wave.kind << " carries no formation";
        return false;
    }
    // The timing has to be handed over before the formation is activated below.
    formation->SetTime(wave.timerun, wave.electric, wave.option);

    if (spawner) spawner->gameObject().SetActive(true);
    // The spawner gets these frames to place its members; a snapshot taken earlier would miss
    // them. The time also lands in `flown_`, which is why that is zeroed after activation.
    StepSeconds(wave.gap);
    // Assigning fresh groups also drops the members of any earlier flight.
    members_.assign(LV1_W1_ALL::kGroups, {});
    for (int g = 0; g < LV1_W1_ALL::kGroups; ++g) {
        Transform& group = c->groupenemy[g]->transform();
        for (int i = 0; i < group.childCount(); ++i) members_[g].emplace_back(group.GetChild(i));
    }
    formation->gameObject().SetActive(true);
    flown_ = 0.0;
    return true;
}

void FormationFlight::StepSeconds(double seconds) {
    const double before = Time::time();
    // Rounds up to whole frames, with a small allowance for division error: a quotient of
    // 30.0000001 gives 30 frames, while 30.5 gives 31. Zero seconds step no frame.
    const int frames = static_cast<int>(std::ceil(seconds / w->options().frameTime - 1e-6));
    for (int i = 0; i < frames; ++i) {
        HoldShipsFire();
        w.Step();
    }
    // Adds what the game clock really advanced, which can differ from the requested seconds
    // through rounding up to whole frames.
    flown_ += Time::time() - before;
}

int FormationFlight::memberCount() const {
    int n = 0;
    for (const auto& group : members_) n += static_cast<int>(group.size());
    return n;
}

// Also false while there is no formation, as before the first flight.
bool FormationFlight::Swaying() const { return formation && formation->isMove; }

std::vector<std::string> FormationFlight::Errors() const {
    std::vector<std::string> out;
    for (const auto& line : w.log())
        if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
}

}  // namespace testing_support
