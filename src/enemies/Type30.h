#pragma once

#include "platform/core/Component.h"

// The formation of the split-group bosses. So far only its presence matters to the builders.
class Type30 : public platform::Behaviour<Type30> {};
