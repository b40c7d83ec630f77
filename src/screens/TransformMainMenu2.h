#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
}

// The launch overlay over the home screen: it stays a few seconds, asks for the app-open ad
// once after launch and then gives the home screen to the player.
class TransformMainMenu2 : public platform::Behaviour<TransformMainMenu2> {
public:
    static constexpr float kShownSeconds = 6.0f;
    static constexpr float kAfterAdSeconds = 1.1f;

    std::vector<platform::Ref<platform::GameObject>> another;  // entries may be empty
    bool isSetOnEnable = false;  // hide `another` at the end of the overlay
    bool isSetOnDiable = false;  // show `another` when the overlay is hidden

    void OnActivate() override;
    void OnDeactivate() override;

private:
    platform::Routine Close();
};
