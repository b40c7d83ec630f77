#pragma once

#include "battle/TypePlay.h"
#include "platform/core/Component.h"

// The battle controller. So far only what the level data sets: the play mode.
class Done_GameController : public platform::Behaviour<Done_GameController> {
public:
    TypePlay typePlay = TypePlay::campaign;
};
