#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The Ready/Go of a wave title: the title fades in, the first wave's title calls Ready and Go,
// and the title fades out again.
class Controler_Alpha : public platform::Behaviour<Controler_Alpha> {
public:
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kShownSeconds = 3.0f;

    platform::Ref<platform::AudioSource> Ready;
    platform::Ref<platform::AudioSource> Go;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnParentChanged() override;

private:
    platform::Routine ReadyGo();
    platform::Routine Fade();
    void SetAlpha(float alpha);
};
