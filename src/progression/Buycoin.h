#pragma once

#include "platform/core/Component.h"

// Sits on a shop page: the coin and gem bar is brought up to date whenever the page shows.
class Buycoin : public platform::Behaviour<Buycoin> {
public:
    void OnActivate() override;
};
