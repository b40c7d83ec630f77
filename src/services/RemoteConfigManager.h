#pragma once

#include <memory>

#include "services/RemoteConfigData.h"

namespace QVNetWork {

// The remote configuration of the run, cached in memory and kept in the store under
// "sc_remote_config", so a launch without network still sees the last answer.
class RemoteConfigManager {
  public:
    static constexpr const char* REMOTE_CONFIG_KEY = "sc_remote_config";

    // The cached envelope, loaded on first use: the stored one when it reads well, else a
    // fresh one, which is stored at once. Every reader shares it until an answer replaces it.
    static std::shared_ptr<const RemoteConfigData> Config();
    // Caches the envelope and stores its JSON.
    static void Config(RemoteConfigData envelope);
};

}  // namespace QVNetWork
