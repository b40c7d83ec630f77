#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/sdk/SocialNetwork.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class FB_Controller;
class PopupPaper;

// The friends panel: logs in to the social network, lists the friends with a 200-gold button
// each, and pays the six friend-count packs once each.
class FriendListManager : public platform::Behaviour<FriendListManager> {
  public:
    platform::Ref<platform::GameObject> objNotLogin;
    platform::Ref<platform::GameObject> objLogined;
    platform::Ref<platform::GameObject> objHaveFr;
    platform::Ref<platform::GameObject> objNotHaveFr;
    platform::Ref<platform::RectTransform> recGridFr;
    platform::Ref<platform::GameObject> txtLoading;
    platform::Ref<FB_Controller> fbController;
    platform::Ref<platform::GameObject> objFriend;
    platform::Ref<platform::GameObject> objNotEnoughFr;
    platform::Ref<platform::Text> txtCountFr;
    std::vector<platform::Ref<platform::GameObject>> lstItemRewardFriends;
    platform::Ref<PopupPaper> language;
    platform::Ref<platform::GameObject> note;

    // Friends listed in this launch.
    int numberEntry = 0;
    std::vector<platform::Ref<platform::GameObject>> entries;
    // Friends needed for packs 0..5.
    std::vector<int> lstFriendsCanGift = {1, 5, 10, 20, 40, 50};
    std::vector<std::string> kk;
    std::vector<int> ss;

    static constexpr float kRowHeight = 150.0f;

    void Click();
    void SetInit();
    void LoginSuccess();
    void FBGetUserFriend();
    platform::Routine IEGetFriend(float seconds);
    void CheckRewardFriends();
    void ClaimGiftAll(int id);
    void CheckShowNote();
    // The red dot: a pack among 0..4 that the listed friends reach is unclaimed.
    static bool PackClaimable(const std::vector<int>& needed, int friends);

  private:
    void LoginAnswer(const platform::SocialNetwork::Result& result);
    void MeAnswer(const platform::SocialNetwork::Result& result);
    void FriendsAnswer(const platform::SocialNetwork::Result& result);
    void AddRewards(int id);
    std::string FriendText() const;
    std::string CountText() const;
};
