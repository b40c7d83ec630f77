/*
 * Declares the static entry points for logging a level result, a resource change or an ad; no
 * instance or set-up call on this class is needed.
 */
#pragma once

#include <string>

#include "services/AdsType.h"
#include "services/LevelDifficulty.h"
#include "services/PassLevelStatus.h"

namespace QVNetWork {

// Builds and sends log messages to the logger endpoint.
class LogManager {
  public:
    static void LogLevel(int level, LevelDifficulty difficulty, int duration,
                         PassLevelStatus status, const std::string& where);
    // flowType and itemType are lower-cased before sending; currency keeps its case.
    static void LogResource(const std::string& flowType, const std::string& itemType,
                            const std::string& currency, int amount, int level);
    static void LogAds(AdsType type, const std::string& adWhere, int level);
};

}  // namespace QVNetWork
