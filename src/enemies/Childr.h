#pragma once

#include "platform/core/Component.h"

// A piece of an obstacle row: by its motion kind it stays still (0), spins (1), slides to and
// fro between x = ±2 of its row (2), slides and spins (3) or bobs about its row's line (4).
class Childr : public platform::Behaviour<Childr> {
public:
    float z = 0.0f;  // current angle, degrees
    float speedRotate = 0.0f;
    int typeOfMove = 0;

    void TurnOnRotate(int typeOfMove, float speedRotate);

    void OnFrame() override;
    void OnDeactivate() override;
};
