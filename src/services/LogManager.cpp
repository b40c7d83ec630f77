/*
 * Turns game events into typed log messages and sends each at once. The message objects are
 * locals, so nothing is kept between calls. Level messages pass false to Send, while resource and
 * ad messages pass true.
 */
#include "services/LogManager.h"

#include <cctype>

#include "services/CSAdLog.h"
#include "services/CSLevelLog.h"
#include "services/CSResourceLog.h"

namespace QVNetWork {

namespace {

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration,
                          PassLevelStatus status, const std::string& where) {
    CSLevelLog message(level, Lower(ToString(difficulty)), duration, Lower(ToString(status)),
                       where);
    message.Send(false);
}

void LogManager::LogResource(const std::string& flowType, const std::string& itemType,
                             const std::string& currency, int amount, int level) {
    CSResourceLog message(Lower(flowType), Lower(itemType), "", currency, amount, level);
    message.Send(true);
}

void LogManager::LogAds(AdsType type, const std::string& adWhere, int level) {
    // The type name goes out in the case ToString gives it, unlike the names in the other two
    // messages.
    CSAdLog message("", ToString(type), "", "", "", adWhere, level);
    message.Send(true);
}

}  // namespace QVNetWork
