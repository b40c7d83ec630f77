#pragma once

#include "enemies/NumberedKind.h"

// The formation of the split-group bosses and the large escorts. So far its number and the
// values the builders hand it.
class Type30 : public NumberedKind<Type30, 30> {};
