#pragma once

#include "screens/FormBase.h"

// The screen that sells more transformer cards. So far only its place among the screens.
class FormBuyMoreCardTransformer : public platform::Behaviour<FormBuyMoreCardTransformer, FormBase> {};
