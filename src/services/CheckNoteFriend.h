#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FriendListManager;

// Refreshes the friends button's red dot whenever its object is shown or hidden.
class CheckNoteFriend : public platform::Behaviour<CheckNoteFriend> {
  public:
    platform::Ref<FriendListManager> friend_;

    void OnActivate() override { CheckShowNote(); }
    void OnDeactivate() override { CheckShowNote(); }
    void CheckShowNote();
};
