#pragma once

#include <map>
#include <string>

#include "platform/core/Routine.h"
#include "services/Evironment.h"
#include "services/WSDK_PersistentSingleton.h"
#include "services/WebCallback.h"

namespace QVNetWork {

// The transport of the own-server link: performs each request as a timed routine. Its own
// creation step starts the link; unlike its base it stays with its scene and removes no
// duplicate, and Instance finds the scene's transport on first use.
class NetBehaviour
    : public platform::Behaviour<NetBehaviour,
                                 QVSDK::Singleton::WSDK_PersistentSingleton<NetBehaviour>> {
  public:
    // Sent in the header "access-key"; taken from the setting "server_access_key" at creation
    // when the scene leaves it empty. Never logged.
    std::string accessKey;
    Evironment eviroment = Evironment::RELEASED;
    // App package id -> logger endpoint of that app, filled at creation.
    std::map<std::string, std::string> _gameUris;
    // Seconds a request may take.
    double timeout = 5.0;

    void OnCreate() override;

    // Builds the remote-configuration address and starts IEGet.
    void LoadEvent(const std::string& keyValue, WebCallback callbackSuccess,
                   WebCallback callbackError);
    // Starts IESend.
    void Send(const std::string& uri, const std::string& data, bool isRequireKey);

    platform::Routine IEGet(std::string url, WebCallback callbackSuccess,
                            WebCallback callbackError);
    platform::Routine IESend(std::string uri, std::string data, bool isRequireKey);

    // A stored switch that nothing reads: "keyIsOpenPushLog", 1 = on, on when unset.
    static bool IsOpenPushLog();
    static void IsOpenPushLog(bool on);
};

}  // namespace QVNetWork
