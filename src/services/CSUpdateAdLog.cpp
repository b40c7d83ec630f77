/*
 * Builds the ad status message, storing both texts as given, unchecked.
 */
#include "services/CSUpdateAdLog.h"

namespace QVNetWork {

CSUpdateAdLog::CSUpdateAdLog(const std::string& sessionId_, const std::string& status_)
    : sessionId(sessionId_), status(status_) {}

}  // namespace QVNetWork
