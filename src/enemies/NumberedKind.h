#pragma once

#include "enemies/LV1_W1_ALL.h"
#include "enemies/Type_Of_Wave.h"
#include "platform/core/Component.h"

// A formation kind the builders select by its number N: the base's moves and the builders'
// interface, whose timing every kind answers the same way.
template <class Kind, int N>
class NumberedKind : public platform::Behaviour<Kind, LV1_W1_ALL>, public Type_Of_Wave {
public:
    void SetTime(float timeRun, int typeElectric, int typeOption) override {
        LV1_W1_ALL::SetTime(timeRun, typeElectric, typeOption);
    }
    int TypeNumber() const override { return N; }
};
