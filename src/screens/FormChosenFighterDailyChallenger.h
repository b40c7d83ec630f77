#pragma once

#include "screens/FormBase.h"

// The daily fighter choice. So far only opened and closed.
class FormChosenFighterDailyChallenger : public platform::Behaviour<FormChosenFighterDailyChallenger, FormBase> {};
