/*
 * Gives the version the build defines, or 0.0.0 without one.
 */
#include "platform/app/AppInfo.h"

#ifndef VEXORA_VERSION
#define VEXORA_VERSION "0.0.0"
#endif

namespace platform {

const char* AppInfo::version() { return VEXORA_VERSION; }

}  // namespace platform
