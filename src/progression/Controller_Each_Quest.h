#pragma once

#include "platform/core/Component.h"

// One quest row. So far only the progress refresh that the social share asks for.
class Controller_Each_Quest : public platform::Behaviour<Controller_Each_Quest> {
public:
    int num_quest = 0;

    void SetProgress() {}
};
