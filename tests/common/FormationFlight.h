#pragma once

#include <cstdint>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Done_GameController;
class EnemyLevel1_2;
class LV1_W1_ALL;

namespace testing_support {

// One wave of formation kind N flown headless in the authored battle scene, built the way the
// level builders build it: a wave container whose child 1 is the scene's spawner, placing the
// kind's member row with real fire, and whose child 2 is a pooled copy of the kind's template,
// timed through `SetTime` and activated `gap` s after the spawner.
class FormationFlight {
public:
    struct Wave {
        int kind = 1;
        int option = 0;          // the option handed to SetTime; 0 sways once the kind hands over
        float timerun = 0.7f;
        int electric = 0;
        float TIME = 0.0f;       // the spawner's time value
        int fireKind = 0;        // isdanduoi: 0 single shots, 1 homing volleys, 2 n-way volleys
        bool dives = false;      // isfindPlayer, with move kind 2
        bool withSpawner = true; // false: child 1 is a plain object, as when a wave lacks one
        float gap = 1.0f;        // seconds between the spawner and the formation
    };

    explicit FormationFlight(uint64_t seed = 12345);

    TestWorld w;
    Done_GameController* c = nullptr;
    platform::Ref<platform::GameObject> container;
    platform::Ref<EnemyLevel1_2> spawner;
    platform::Ref<LV1_W1_ALL> formation;

    // Builds the wave and steps until the formation's activation; false (with the reason in
    // the test's failure) when the scene has no template for the kind.
    bool Fly(const Wave& wave);
    // Seconds stepped since the formation's activation.
    double sinceActivation() const { return flown_; }
    void StepSeconds(double seconds);

    // The members placed, by group, in child order as they stood at the formation's activation.
    const std::vector<std::vector<platform::Ref<platform::Transform>>>& members() const { return members_; }
    int memberCount() const;
    // True once the base's option 0 (the sway) has begun, that is once the kind handed over
    // and `delay1` passed.
    bool Swaying() const;
    // Error lines logged since the flight began.
    std::vector<std::string> Errors() const;

private:
    void HoldShipsFire();
    double flown_ = 0.0;
    std::vector<std::vector<platform::Ref<platform::Transform>>> members_;
};

}  // namespace testing_support
