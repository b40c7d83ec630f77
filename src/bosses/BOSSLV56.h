#pragma once

#include "bosses/BOSSLV48.h"

// The level-56 boss: the level-48 boss's start.
class BOSSLV56 : public platform::Behaviour<BOSSLV56, BOSSLV48> {};
