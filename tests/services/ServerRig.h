#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/LoopbackServer.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"

namespace QVNetWork {
class NetBehaviour;
}

// One world whose own-server settings point at a loopback server, with made-up keys.
struct ServerRig {
    static constexpr const char* kAccessKey = "0f8e7d6c-5b4a-4392-8170-aa11bb22cc33";
    static constexpr const char* kLoggerKey = "LoggerKey0123456789abcdefABCDEF9";

    testing_support::LoopbackServer server;
    testing_support::TempFolder folder;
    testing_support::TestWorld tw;
    int callbacks = 0;  // raised answer events

    // Single settings by name, their JSON values as text (e.g. "\"https://x\"").
    using Overrides = std::map<std::string, std::string>;

    explicit ServerRig(const Overrides& overrides = {});

    void UseSettings(const Overrides& overrides);
    // A header of a received request, empty when it has none.
    static std::string Header(const testing_support::LoopbackServer::Received& r,
                              const std::string& name);
    // The transport, brought up after `prepare` has seen it (set a shorter time-out there).
    QVNetWork::NetBehaviour& StartTransport(
        const std::function<void(QVNetWork::NetBehaviour&)>& prepare = {});
    // Steps frames until no request is out (or 20 s of wall clock), then a few more.
    void StepUntilIdle();
    // Received requests to `path`.
    std::vector<testing_support::LoopbackServer::Received> To(const std::string& path) const;
    // No log line shows either key.
    void ExpectNoKeyInLog() const;
};
