#pragma once

#include "screens/FormBase.h"

// The victory banner: up from the victory until the ship has flown off.
class ShowVictoryStep1 : public platform::Behaviour<ShowVictoryStep1, FormBase> {};
