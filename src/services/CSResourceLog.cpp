/*
 * Builds a record of a resource change from the caller's values, then adds country, version and
 * platform from the client.
 */
#include "services/CSResourceLog.h"

#include "services/NetManager.h"

namespace QVNetWork {

CSResourceLog::CSResourceLog(const std::string& flowType_, const std::string& itemType_,
                             const std::string& itemId_, const std::string& currency_, int amount_,
                             int level_)
    : flowType(flowType_),
      itemType(itemType_),
      itemId(itemId_),
      currency(currency_),
      amount(amount_),
      level(level_) {
    // Read once, here: NetManager needs its values before the log is made, as a later change does
    // not reach this record.
    const NetManager& client = NetManager::Instance();
    country = client.country;
    version = client.version;
    platform = client.platform;
}

}  // namespace QVNetWork
