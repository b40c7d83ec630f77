/*
 * Builds a level record and copies the client's country, version and platform into it, fixing them
 * at the moment the record is made.
 */
#include "services/CSLevelLog.h"

#include "services/NetManager.h"

namespace QVNetWork {

CSLevelLog::CSLevelLog(int level_, const std::string& difficulty_, int duration_,
                       const std::string& status_, const std::string& where_)
    : level(level_), difficulty(difficulty_), duration(duration_), status(status_), where(where_) {
    const NetManager& client = NetManager::Instance();
    country = client.country;
    version = client.version;
    platform = client.platform;
}

}  // namespace QVNetWork
