#pragma once

#include <functional>
#include <memory>

#include "platform/core/WorldModule.h"
#include "platform/store/DateTime.h"
#include "platform/ui/Signal.h"

namespace QVNetWork {

class NetManager;
class RemoteConfigData;

// What the own-server link keeps for the whole run: the client, the listeners of its answer
// event and the cached remote configuration. It belongs to the world, so a new world (each
// test) starts without a client, listeners or cache, and no listener outlives its world.
class ServerLink : public platform::WorldModule {
  public:
    explicit ServerLink(platform::World& world);
    ~ServerLink() override;

    // The current world's link.
    static ServerLink& Current();

    std::unique_ptr<NetManager> client;
    platform::Signal<> onCallback;
    std::shared_ptr<const RemoteConfigData> config;

    // The device's local wall clock; tests fix it.
    std::function<platform::DateTime()> localClock;
    // The local clock of the current world, or the device's without a world.
    static platform::DateTime LocalNow();
};

}  // namespace QVNetWork
