#pragma once

#include <array>

#include "platform/core/Component.h"

// A test: the numbers 0 to 9 in a random order, drawn without replacement.
class TestRandom : public platform::Behaviour<TestRandom> {
public:
    std::array<int, 10> dsdsd{};

    void OnCreate() override { RandomDS(); }
    void RandomDS();
};
