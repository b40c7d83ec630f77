/*
 * Ties a companion object and the music to this object's activation; either may be missing without
 * affecting the other.
 */
#include "screens/Open_or_close.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

using namespace platform;

void Open_or_close::OnActivate() {
    if (another) another->SetActive(true);
    if (menumusic) menumusic->Play();
}

void Open_or_close::OnDeactivate() {
    if (another) another->SetActive(false);
    if (menumusic) menumusic->Stop();
}
