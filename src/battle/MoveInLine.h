#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class DestroyAfterTime;
class Done_GameController;

// Flies a pooled object in a straight line, optionally pulled to the ship when near.
class MoveInLine : public platform::Behaviour<MoveInLine> {
public:
    float speedx = 0.0f;
    float speedy = 0.0f;
    platform::Ref<DestroyAfterTime> afterTime;
    bool isMoveToPlayer = false;           // magnet within 4 units
    bool isCertaintyMoveToPlayer = false;  // magnet within 6 units; always arms the slow motion
    platform::Ref<Done_GameController> controller;

    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void ControlSpeed(float vx, float vy);

private:
    platform::Routine Show();
    void Pass(float radius);
    void StraightStep();
};
