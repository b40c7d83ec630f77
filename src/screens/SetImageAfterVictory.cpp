/*
 * Passes this object's current sprite to two other images on hiding, provided all three images are
 * present.
 */
#include "screens/SetImageAfterVictory.h"

#include "platform/core/GameObject.h"

using namespace platform;

void SetImageAfterVictory::OnCreate() { myimage = gameObject().GetComponent<Image>(); }

void SetImageAfterVictory::OnDeactivate() {
    if (!myimage || !image || !image2) return;
    image->sprite = myimage->sprite;
    image2->sprite = myimage->sprite;
}
