/*
 * Grows the object on showing; hiding zeroes the scale so the next growth starts from nothing.
 */
#include "screens/Scale_Animation.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void Scale_Animation::OnActivate() { Tweens::Scale(transform(), 1.0f, kGrowSeconds); }

void Scale_Animation::OnDeactivate() { transform().SetLocalScale(Vector3::zero()); }
