#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/BoxCollider2D.h"

// The shooting prototype's spawner: about once a second one of its templates appears at a
// random x across its box's width.
class SpanwerEnemy : public platform::Behaviour<SpanwerEnemy> {
public:
    std::vector<platform::Ref<platform::GameObject>> _enemies;
    platform::Ref<platform::BoxCollider2D> _box;

    void OnFirstFrame() override;

private:
    platform::Routine Spanwer();
};
