#pragma once

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The danger warnings. So far the five warning objects the controller hides.
class Canhbao : public platform::Behaviour<Canhbao> {
public:
    std::array<platform::Ref<platform::GameObject>, 5> nguyhiemObj;
    int sohieu = 0;
};
