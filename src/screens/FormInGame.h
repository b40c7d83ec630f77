#pragma once

#include "screens/FormBase.h"

// The in-battle screen. So far opened when a level starts.
class FormInGame : public platform::Behaviour<FormInGame, FormBase> {};
