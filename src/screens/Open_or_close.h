#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

// Shows a companion object and plays the menu music while its own object is shown.
class Open_or_close : public platform::Behaviour<Open_or_close> {
public:
    platform::Ref<platform::GameObject> another;      // optional
    platform::Ref<platform::AudioSource> menumusic;  // optional

    void OnActivate() override;
    void OnDeactivate() override;
};
