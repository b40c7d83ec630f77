/*
 * Disables the object's Animator, if it has one, when stopanimation is called.
 */
#include "screens/Stopanimation.h"

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"

using namespace platform;

void Stopanimation::stopanimation() {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}
