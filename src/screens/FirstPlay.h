#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
}

class Done_GameController;
class RandomSkeleton;

// The first run: seeds the quest counters and, on the very first start, drops the player
// straight into campaign level 1 with lives that cannot run out.
class FirstPlay : public platform::Behaviour<FirstPlay> {
public:
    static constexpr int kSeedCounter = 100000;
    static constexpr int kFirstRunLives = 10000;

    platform::Ref<platform::GameObject> menuLevel;
    platform::Ref<platform::GameObject> CAMPAIGN;
    platform::Ref<Done_GameController> control;
    platform::Ref<RandomSkeleton> rd;

    void OnCreate() override;

    void Begin();
    void AutoSelect();

private:
    platform::Routine BatDau();
};
