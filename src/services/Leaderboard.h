#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/sdk/SocialNetwork.h"
#include "platform/ui/Image.h"

class FB_Controller;

// The social leaderboard panel: its logged-out and logged-in views, and the login.
class Leaderboard : public platform::Behaviour<Leaderboard> {
  public:
    platform::Ref<platform::GameObject> Logined;
    platform::Ref<platform::GameObject> notLogin;
    platform::Ref<platform::Image> img_avt;
    platform::Ref<FB_Controller> FBobj;
    // A login was asked for and the logged-in view is not shown yet.
    bool IsLogIn = false;

    void OnFrame() override;
    void Click();
    void LoginFB();
    void GetLeaderboard() {}
    void GetMyInfo() {}
    void FuntionGetProfilePic(const platform::SocialNetwork::Result& result);

  private:
    void ShowLoggedIn();
};
