#pragma once

#include "platform/core/Component.h"

// The health and damage component of enemies, meteorites and bosses. So far only the type
// that the level tables hold their health templates by.
class Done_DestroyByContact : public platform::Behaviour<Done_DestroyByContact> {};
