/*
 * Gates reads on enabled(): when it is false, the store is not asked at all.
 */
#include "battle/DeveloperSwitch.h"

#include "platform/store/Store.h"

using namespace platform;

bool DeveloperSwitch::Has(std::string_view key) { return enabled() && Store::HasKey(key); }

int DeveloperSwitch::GetInt(std::string_view key) { return enabled() ? Store::GetInt(key) : 0; }
