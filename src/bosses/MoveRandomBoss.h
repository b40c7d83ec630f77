#pragma once

#include "platform/core/Component.h"

// Moves its boss to a random point of its ranges every `EachTurnMove` seconds.
class MoveRandomBoss : public platform::Behaviour<MoveRandomBoss> {
public:
    static constexpr float kFirstDelay = 3.0f;  // the first move waits this much longer

    float isMove = 0.0f;
    float EachTurnMove = 3.0f;
    float RandomXmin = -2.0f, RandomXmax = 2.0f;
    float RandomYMin = 1.5f, RandomYMax = 3.5f;
    float TimeMove = 1.5f;

    void OnActivate() override;
    void OnFrame() override;
};
