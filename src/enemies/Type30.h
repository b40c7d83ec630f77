#pragma once

#include "enemies/LV1_W1_ALL.h"

// The formation of the split-group bosses and the large escorts. So far its number and the
// values the builders hand it.
class Type30 : public platform::Behaviour<Type30, LV1_W1_ALL> {
public:
    int TypeNumber() const override { return 30; }
};
