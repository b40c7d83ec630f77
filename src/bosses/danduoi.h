#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class PlayerControll;

// A pooled bullet that falls along its own down axis; it goes back to the pool once the ship
// is gone.
class danduoi : public platform::Behaviour<danduoi> {
public:
    float k = 0.0f;
    platform::Ref<PlayerControll> game;
    platform::Vector3 vectochiphuong;
    float tocdo = 3.0f;
    // The object that goes back to the pool; its own object when unset.
    platform::Ref<platform::GameObject> bullet;

    void OnFrame() override;
};
