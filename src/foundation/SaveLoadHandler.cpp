/*
 * Reports every key as absent and turns deletion into a no-op.
 */
#include "foundation/SaveLoadHandler.h"

bool SaveLoadHandler::Exist(const std::string& /*key*/) { return false; }

void SaveLoadHandler::DeleteKey(const std::string& /*key*/) {}
