#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Drops one pickup when it first comes on.
class sinhqua : public platform::Behaviour<sinhqua> {
public:
    platform::Ref<platform::GameObject> tangdan;

    void OnFirstFrame() override;
};
