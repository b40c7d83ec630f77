#pragma once

#include "screens/FormBase.h"

// The daily-challenge defeat screen. So far only opened and closed.
class FormDefeatDailyChallenger : public platform::Behaviour<FormDefeatDailyChallenger, FormBase> {};
