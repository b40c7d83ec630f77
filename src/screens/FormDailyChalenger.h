#pragma once

#include "screens/FormBase.h"

// The daily-challenge screen. So far the kind of the run under way.
class FormDailyChalenger : public platform::Behaviour<FormDailyChalenger, FormBase> {
public:
    enum class TypeResult { free = 0, x2 = 1, x4 = 2 };

    TypeResult typeResult = TypeResult::free;
};
