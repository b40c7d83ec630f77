#pragma once

#include "screens/FormBase.h"

// The daily-challenge victory screen. So far only opened and closed.
class FormVictoryDaillyChallenger : public platform::Behaviour<FormVictoryDaillyChallenger, FormBase> {};
