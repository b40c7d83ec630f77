#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/sdk/SocialNetwork.h"

class Controller_Each_Quest;

// The social network driver: initialises the SDK, logs the player in, gives the one-time
// login gift, shares the game, invites friends and opens the community and store pages.
class FB_Controller : public platform::Behaviour<FB_Controller> {
  public:
    static inline FB_Controller* Current = nullptr;

    platform::Ref<platform::GameObject> loginPanel;
    // The quest rows that count shares.
    std::array<platform::Ref<Controller_Each_Quest>, 3> quest_fb;
    // A login was asked for and has not completed yet.
    bool IsLogIn = false;
    std::vector<std::string> kk;
    std::vector<int> ss;

    static constexpr int kLoginGift = 500;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void LoginFB();
    void setInit();
    void initCallback();
    void Add_coin_LoginFB();
    void Logout();
    void shareGame();
    void InviteFriendJoinGame();
    void GetFriends();
    void Rate();
    void OpenForceUpdateLink();
    void likepage();
    void DienDanChemGio();
    void PostScores(int score, int level, int star) {
        (void)score;
        (void)level;
        (void)star;
    }
    // A login to an outside backend; not used.
    void LoginBackend() {}

    // SDK callbacks.
    void callBackFirst();
    // The game clock stands still while the SDK's own screens cover the game.
    static void OnHideGame(bool isGameShown);
    void LoginCallback(const platform::SocialNetwork::Result& result);
    void ShareCallBack(const platform::SocialNetwork::Result& result);
    void ApRequestCallback(const platform::SocialNetwork::Result& result);

  private:
    platform::Routine InitDelay();
    void afterlogin();
    void NameCallback(const platform::SocialNetwork::Result& result);
    platform::SocialNetwork& Sdk() const;
};
