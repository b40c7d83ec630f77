/*
 * Looks for the configuration in the link's memory first, then in the store, and last makes an
 * empty one; the setter writes both places so that they agree.
 */
#include "services/RemoteConfigManager.h"

#include "platform/store/Store.h"
#include "services/ServerLink.h"

namespace QVNetWork {

using platform::Store;

std::shared_ptr<const RemoteConfigData> RemoteConfigManager::Config() {
    ServerLink& link = ServerLink::Current();
    if (link.config) return link.config;
    if (Store::HasKey(REMOTE_CONFIG_KEY)) {
        auto stored = RemoteConfigData::Parse(Store::GetString(REMOTE_CONFIG_KEY),
                                              "Stored remote config \"sc_remote_config\"", false,
                                              "a fresh configuration replaces it");
        if (stored) {
            link.config = std::make_shared<const RemoteConfigData>(std::move(*stored));
            return link.config;
        }
    }
    // The setter fills link.config, so the pointer returned is not null; it also overwrites stored
    // text that failed to parse.
    Config(RemoteConfigData{});
    return link.config;
}

void RemoteConfigManager::Config(RemoteConfigData envelope) {
    // Readers holding the previous envelope keep it unchanged, since a new object replaces the
    // pointer.
    auto cached = std::make_shared<const RemoteConfigData>(std::move(envelope));
    Store::SetString(REMOTE_CONFIG_KEY, DictionaryUtils::ToJson(*cached));
    ServerLink::Current().config = std::move(cached);
}

}  // namespace QVNetWork
