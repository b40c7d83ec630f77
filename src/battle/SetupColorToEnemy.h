#pragma once

#include "platform/core/Component.h"

// The template of the enemy colour and placement tables; the controller works on a copy.
class SetupColorToEnemy : public platform::Behaviour<SetupColorToEnemy> {};
