/*
 * Sets six stored daily values to 0 on each activation once the key begindaily exists.
 */
#include "progression/Reset_daily.h"

#include "platform/store/Store.h"

using namespace platform;

void Reset_daily::OnActivate() {
    if (!Store::HasKey("begindaily")) return;
    for (const char* key : {"gold_daily_quest1", "gold_daily_quest2", "gold_daily_quest3", "comq1", "comq2", "comq3"})
        Store::SetInt(key, 0);
}
