/*
 * Reaches the link module through the current world, and lets a clock set on that module replace
 * the device's clock for LocalNow.
 */
#include "services/ServerLink.h"

#include "platform/core/World.h"
#include "services/NetManager.h"
#include "services/RemoteConfigData.h"

namespace QVNetWork {

ServerLink::ServerLink(platform::World& world) : WorldModule(world) {}

ServerLink::~ServerLink() = default;

ServerLink& ServerLink::Current() {
    return platform::World::Current().Module<ServerLink>();
}

platform::DateTime ServerLink::LocalNow() {
    // Uses CurrentOrNull because the time may be asked for while no world exists.
    platform::World* world = platform::World::CurrentOrNull();
    if (world) {
        const auto& clock = world->Module<ServerLink>().localClock;
        if (clock) return clock();
    }
    return platform::DateTime::Now();
}

}  // namespace QVNetWork
