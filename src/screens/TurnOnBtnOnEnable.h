#pragma once

#include "platform/core/Component.h"

// Gives a button that switched itself off after a press its use back on each showing.
class TurnOnBtnOnEnable : public platform::Behaviour<TurnOnBtnOnEnable> {
public:
    void OnActivate() override;
};
