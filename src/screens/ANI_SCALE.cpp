/*
 * Hiding resets the scale to 2, so that the next activation's tween has a shrink to 1 to play.
 */
#include "screens/ANI_SCALE.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void ANI_SCALE::OnCreate() { gameObject().SetActive(false); }

void ANI_SCALE::OnActivate() { Tweens::Scale(transform(), 1.0f, 0.2f); }

void ANI_SCALE::OnDeactivate() { transform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f)); }
