#pragma once

#include "screens/FormBase.h"

// The transformer card draw. So far the fighter whose card was drawn last.
class FormCardTransform : public platform::Behaviour<FormCardTransform, FormBase> {
public:
    int idCard = 0;
};
