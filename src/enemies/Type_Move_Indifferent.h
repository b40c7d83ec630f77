#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

// One piece of an obstacle row, as the scene describes it.
struct Type_Move_Indifferent {
    platform::Vector2 Trans;           // offset from the row's position
    platform::Vector3 Euler;           // starting rotation, degrees
    int Type = 0;                      // motion kind 0..4 (Childr)
    float Speed = 0.0f;
    platform::Sprite sprite;
    platform::Vector3 Scale{1.0f, 1.0f, 1.0f};
};
