#pragma once

#include "platform/core/Component.h"

// The badge that offers coins for the social-network login; gone once they were granted.
class ShowCoinLogin : public platform::Behaviour<ShowCoinLogin> {
public:
    void OnActivate() override;
};
