#pragma once

#include "screens/FormBase.h"

// The boss defeat screen. So far only opened and closed.
class FormDefeatBoss : public platform::Behaviour<FormDefeatBoss, FormBase> {};
