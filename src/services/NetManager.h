#pragma once

#include <functional>
#include <string>

#include "platform/net/HttpResult.h"
#include "platform/ui/Signal.h"

namespace QVNetWork {

class CSMessage;

// The own-server client: builds the requests and holds the facts of the running app that
// every message carries. One per run, made on first use.
class NetManager {
  public:
    using OnCallbackSuccessful = std::function<void()>;

    // The logger endpoint (set by Start).
    std::string uri;
    std::string platform = "PC";
    std::string version = "1.0";
    std::string country = "EN";

    static NetManager& Instance();
    // Forgets the client; the next Instance() makes a fresh one.
    static void Destroy();
    // Raised after a remote-configuration answer was stored. The listeners belong to the world;
    // a component that listens and may go before its world removes its listener in OnDestroy.
    static platform::Signal<>& OnCallback();

    // Starts the remote-configuration fetch; returns at once.
    void LoadRemoteConfig(const std::string& keyValue);
    // POSTs the message's JSON to the logger endpoint, without the access key.
    void Send(const CSMessage& message);
    // POSTs the message's JSON to `url`, with the access key when `isRequired`.
    void Send(const std::string& url, bool isRequired, const CSMessage& message);

    // The handlers of the remote-configuration fetch.
    void CallbackSuccess(const platform::HttpResult& request);
    void CallbackFail(const platform::HttpResult& request);

    // Records the facts of the running app, sends the user notification and starts the fetch.
    void Start(const std::string& uri);
    void SendNotifyUser();
};

}  // namespace QVNetWork
