#pragma once

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Formation kind 30: the few members of group 0 (the split-group bosses, the large escorts)
// lined up at a set height: one row for one or two, else two in front and a row behind.
class Type30 : public NumberedKind<Type30, 30> {
public:
    static constexpr float kSettle = 3.0f;

    platform::Ref<platform::GameObject> group;
    // The row height: not scaled, so one or two members sit at the same height on every screen.
    float tungdo = 2.0f;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void OnActivate() override;
};
