/*
 * Records the position at creation and restores it on each deactivation.
 */
#include "foundation/SetCloud.h"

#include "platform/core/Transform.h"

void SetCloud::OnCreate() { IDLE = transform().position(); }

void SetCloud::OnDeactivate() { transform().SetPosition(IDLE); }
