#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One row of the friends list: name, picture and the 200-gold button of that friend.
class ItemFriend : public platform::Behaviour<ItemFriend> {
  public:
    std::string idFriend;
    platform::Ref<platform::Image> imgAvt;
    platform::Ref<platform::Text> txtName;
    platform::Ref<platform::GameObject> btnReward;

    static constexpr int kReward = 200;

    // The row's own parts follow it into every copy.
    void VisitRefs(platform::RefVisitor& visitor) override {
        visitor(imgAvt);
        visitor(txtName);
        visitor(btnReward);
    }
    // Pays the friend's 200 gold once per installation.
    void RewardFriend();
};
