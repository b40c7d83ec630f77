#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class GameObject;
class Slider;
}

// The player's sound settings: mute switches and volume sliders for sound effects and
// music, stored and applied to every source of the two groups.
class SoundAndMusicController
    : public platform::Behaviour<SoundAndMusicController, Core::Singleton<SoundAndMusicController>> {
public:
    // Each direct child of these carries one source.
    platform::Ref<platform::GameObject> music;
    platform::Ref<platform::GameObject> sound;
    // The switches' on and off indicators on the settings screen.
    platform::Ref<platform::GameObject> onsound, offsound, onmusic, offmusic;
    platform::Ref<platform::Slider> SoundVolume, MusicVolume;
    // The design volume of each source, by child index, taken at the first frame.
    std::vector<float> SoundValue, MusicValue;

    void OnCreate() override;
    void OnFirstFrame() override;

    // Applies the stored switches.
    void Sound_muscic_nomal();
    void am(bool a);
    void nhac(bool a);
    // Silences everything for the pause without touching the stored switches.
    void TatNhacVaAm();
    void ImportSoundValue();
    void UpdateSlider();
    // The sliders' change handlers.
    void VolumeSound();
    void VolumeMusic();
    void UpdateVolume();

private:
    static void MuteGroup(platform::GameObject* group, bool muted);
    static void ReadVolumes(platform::GameObject* group, std::vector<float>& into);
    static void ApplyVolumes(platform::GameObject* group, const std::vector<float>& design, float slider);
};
