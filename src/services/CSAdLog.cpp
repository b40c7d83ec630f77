/*
 * Builds an ad record from the caller's values and adds the client's country, version and
 * platform. These are copies, so a later change in NetManager does not reach a record already
 * made.
 */
#include "services/CSAdLog.h"

#include "services/NetManager.h"

namespace QVNetWork {

CSAdLog::CSAdLog(const std::string& sessionId_, const std::string& type_, const std::string& adId_,
                 const std::string& adSource_, const std::string& adName_,
                 const std::string& adWhere_, int level_)
    : sessionId(sessionId_),
      type(type_),
      adId(adId_),
      adSource(adSource_),
      adName(adName_),
      adWhere(adWhere_),
      level(level_) {
    const NetManager& client = NetManager::Instance();
    country = client.country;
    version = client.version;
    platform = client.platform;
}

}  // namespace QVNetWork
