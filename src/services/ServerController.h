#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The older interface to the makers' web API. Present but never started: its entry points do
// nothing and nothing starts its routines.
class ServerController : public platform::Behaviour<ServerController> {
  public:
    static inline ServerController* Current = nullptr;

    // On the API host of the setting "api_host_url"; empty when that address is refused.
    std::string urlCreateUser;
    std::string urlUpdateUser;
    std::string createFighter;
    std::string updateFighter;
    std::string creatBooster;
    std::string updateBooster;
    std::string createLuckyBox;
    std::string updateLuckybox;

    ServerController();

    void OnCreate() override;
    void OnDestroy() override;

    void StartCreateUser(const std::string& /*json*/) {}
    void StartUpdateUser(const std::string& /*json*/) {}
    void CreateFighter(const std::string& /*json*/) {}
    void UpdateFighter(const std::string& /*json*/) {}
    void CreateBooster(const std::string& /*json*/) {}
    void UpdateBooster(const std::string& /*json*/) {}
    void CreateLuckyBox(const std::string& /*json*/) {}
    void UpdateLuckyBox(const std::string& /*json*/) {}

    // PUTs `data` to `URL` after 0.2 s; a successful answer sets the created-flag of `id`
    // (0 user, 1 fighter, 2 booster, 3 lucky box).
    platform::Routine CreateUser(std::string data, std::string URL, int id);
    // PUTs `data` to `URL`; the answer is not looked at.
    platform::Routine UpdateUser(std::string data, std::string URL);
    platform::Routine CreatFighter();
};
