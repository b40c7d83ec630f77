/*
 * Takes in a remote configuration as JSON text or as a ready dictionary, and passes the result to
 * RemoteConfigManager. Both forms keep the envelope in remoteConfigData and report by their return
 * value whether it was applied.
 */
#include "services/CSRemoteConfig.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "services/RemoteConfigManager.h"

namespace QVNetWork {

bool CSRemoteConfig::OnData(const std::string& json, std::string_view where) {
    // Parsed into a separate value first, so a faulty answer leaves the envelope already held
    // untouched.
    auto parsed = RemoteConfigData::Parse(json, where, true, "the configuration stays as it was");
    if (!parsed) return false;
    remoteConfigData = std::move(parsed);
    RemoteConfigManager::Config(*remoteConfigData);
    return true;
}

bool CSRemoteConfig::OnData() {
    constexpr const char* where = "Remote config dictionary";
    // The dictionary is decoded into an existing envelope, so without one there is nothing to
    // fill.
    if (!remoteConfigData) {
        platform::Log::Warning(where,
                               ": no envelope to decode into; the configuration stays as it was");
        return false;
    }
    DictionaryUtils::Decode(*remoteConfigData, dictData, where);
    // Runs after decoding, which may have brought in new values, and before Config passes them on;
    // data may be absent.
    if (remoteConfigData->data) remoteConfigData->data->Sanitize(where);
    RemoteConfigManager::Config(*remoteConfigData);
    return true;
}

std::string CSRemoteConfig::GetEvent() const {
    throw std::logic_error("CSRemoteConfig.GetEvent: not implemented");
}

}  // namespace QVNetWork
