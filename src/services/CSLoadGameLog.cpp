/*
 * Stores load time and level; the base constructor has stamped clientTime before that.
 */
#include "services/CSLoadGameLog.h"

namespace QVNetWork {

CSLoadGameLog::CSLoadGameLog(int64_t timeLoadGame_, int level_)
    : timeLoadGame(timeLoadGame_), level(level_) {}

}  // namespace QVNetWork
