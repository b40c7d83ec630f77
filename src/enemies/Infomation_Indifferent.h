#pragma once

#include "platform/core/Component.h"

// Carried by obstacle templates; it holds nothing and does nothing.
class Infomation_Indifferent : public platform::Behaviour<Infomation_Indifferent> {};
