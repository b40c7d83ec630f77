#pragma once

#include "platform/core/Component.h"

// The wave order of a wave container. So far the gap the builders give it.
class EnemyLevel2 : public platform::Behaviour<EnemyLevel2> {
public:
    float khoangtrong = 0.0f;  // seconds between showing the container's children
};
