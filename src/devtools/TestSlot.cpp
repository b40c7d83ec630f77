/*
 * Zeroes the first child's scale once, skipping an unset or childless enemy.
 */
#include "devtools/TestSlot.h"

#include "platform/core/Transform.h"

using namespace platform;

void TestSlot::OnFirstFrame() {
    if (Enemy && Enemy->transform().childCount() > 0) Enemy->transform().GetChild(0)->SetLocalScale(Vector3::zero());
}
