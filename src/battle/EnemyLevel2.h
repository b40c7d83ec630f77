#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The wave order of a wave container: shows the title, then the spawner, then the formation,
// a gap apart; the level's first wave waits longer while the background rushes, and on the
// very first play it waits for the player's first touch.
class EnemyLevel2 : public platform::Behaviour<EnemyLevel2> {
public:
    static constexpr int kChildren = 30;

    std::array<platform::Ref<platform::GameObject>, kChildren> turn;
    int k = 0;
    float khoangtrong = 1.0f;  // seconds between showing the container's children
    bool isFirst = false;
    bool isFifth = false;  // a step only calls StopStation
    bool isMove = false;   // the background ramp runs
    float t = 0.0f;        // progress of the ramp

    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void thuchien();
    platform::Routine SpawInfomationLevel();
};
