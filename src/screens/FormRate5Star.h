#pragma once

#include "screens/FormBase.h"

// The rate-the-game prompt. So far only opened and closed.
class FormRate5Star : public platform::Behaviour<FormRate5Star, FormBase> {};
