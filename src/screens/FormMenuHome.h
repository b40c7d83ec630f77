#pragma once

#include "screens/FormBase.h"

// The home screen. So far only opened and closed.
class FormMenuHome : public platform::Behaviour<FormMenuHome, FormBase> {};
