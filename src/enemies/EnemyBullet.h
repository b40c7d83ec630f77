#pragma once

#include "platform/core/Component.h"

// A bullet that leaves along its own up direction when it first runs.
class EnemyBullet : public platform::Behaviour<EnemyBullet> {
public:
    float speed = 3.0f;

    void OnFirstFrame() override;
};
