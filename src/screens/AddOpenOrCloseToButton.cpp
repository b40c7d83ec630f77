/*
 * Hooks a button so that one tap hides the objects of one list, shows those of another and plays
 * an optional sound.
 */
#include "screens/AddOpenOrCloseToButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

using namespace platform;

void AddOpenOrCloseToButton::OnFirstFrame() {
    mybutton = GetComponent<Button>();
    if (!mybutton) {
        Log::Error("AddOpenOrCloseToButton on \"", gameObject().name(), "\": no button");
        return;
    }
    // The listener holds a Ref and tests it, so it does not rely on this component still being
    // there.
    Ref<AddOpenOrCloseToButton> self(this);
    mybutton->onClick.AddListener([self] {
        if (self) self->OpenAndClose();
    });
}

// Closing runs before opening, so an object in both lists ends up active.
void AddOpenOrCloseToButton::OpenAndClose() {
    // Every entry is scene data that must be there; a lost one is named, not followed.
    for (const auto& o : close) {
        if (o)
            o->SetActive(false);
        else
            Log::Error("AddOpenOrCloseToButton on \"", gameObject().name(), "\": an empty entry to close");
    }
    for (const auto& o : open) {
        if (o)
            o->SetActive(true);
        else
            Log::Error("AddOpenOrCloseToButton on \"", gameObject().name(), "\": an empty entry to open");
    }
    if (sound) sound->Play();
}
