#pragma once

#include "platform/core/Component.h"

// Carried by obstacle templates; it holds nothing and does nothing.
class Controler_Pile : public platform::Behaviour<Controler_Pile> {};
