#pragma once

#include "screens/FormBase.h"

// The boss list. So far the boss it shows.
class FormBoss : public platform::Behaviour<FormBoss, FormBase> {
public:
    int showing_boss = 0;
};
