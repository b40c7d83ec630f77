#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class Button;
class GameObject;
}  // namespace platform

// A button that closes some panels and opens others.
class AddOpenOrCloseToButton : public platform::Behaviour<AddOpenOrCloseToButton> {
public:
    std::vector<platform::Ref<platform::GameObject>> open;
    std::vector<platform::Ref<platform::GameObject>> close;
    platform::Ref<platform::AudioSource> sound;  // optional
    platform::Ref<platform::Button> mybutton;

    void OnFirstFrame() override;
    void OpenAndClose();
};
