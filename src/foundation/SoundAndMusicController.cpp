/*
 * Keeps muting and volume apart: the switches set each source's mute flag, while the sliders scale
 * its volume. The first frame applies the stored switches, records the sources' volumes as a
 * baseline, puts the stored values on the sliders and scales the sources. From then on a slider
 * change runs its handler, which stores the value and calls UpdateVolume to rescale both groups
 * from that baseline, so repeated changes do not compound.
 */
#include "foundation/SoundAndMusicController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/store/Store.h"
#include "platform/ui/Slider.h"

using namespace platform;

namespace {

AudioSource* SourceOf(Transform* child) { return child ? child->gameObject().GetComponent<AudioSource>() : nullptr; }

void Show(GameObject* indicator, bool shown) {
    if (indicator) indicator->SetActive(shown);
}

}  // namespace

void SoundAndMusicController::OnCreate() {
    Singleton::OnCreate();
    // The base call destroys a duplicate, which must not go on to hook the sliders.
    if (!gameObject().alive()) return;
    Ref<SoundAndMusicController> self(this);
    // The slider can outlive this object, so the listener holds a Ref and tests it before the
    // call.
    if (SoundVolume) SoundVolume->onValueChanged.AddListener([self](float) {
        if (self) self->VolumeSound();
    });
    if (MusicVolume) MusicVolume->onValueChanged.AddListener([self](float) {
        if (self) self->VolumeMusic();
    });
}

void SoundAndMusicController::OnFirstFrame() {
    Sound_muscic_nomal();
    ImportSoundValue();
}

void SoundAndMusicController::Sound_muscic_nomal() {
    am(Store::GetInt("am") != 0);
    nhac(Store::GetInt("nhac") != 0);
}

void SoundAndMusicController::MuteGroup(GameObject* group, bool muted) {
    if (!group) return;
    for (Transform* child : group->transform().children()) {
        if (AudioSource* source = SourceOf(child)) source->mute = muted;
    }
}

// True means muted, in the argument and in the stored 1 alike.
void SoundAndMusicController::am(bool a) {
    MuteGroup(sound, a);
    Store::SetInt("am", a ? 1 : 0);
    Show(onsound, !a);
    Show(offsound, a);
}

void SoundAndMusicController::nhac(bool a) {
    MuteGroup(music, a);
    Store::SetInt("nhac", a ? 1 : 0);
    Show(onmusic, !a);
    Show(offmusic, a);
}

void SoundAndMusicController::TatNhacVaAm() {
    MuteGroup(music, true);
    MuteGroup(sound, true);
}

void SoundAndMusicController::ReadVolumes(GameObject* group, std::vector<float>& into) {
    into.clear();
    if (!group) return;
    for (Transform* child : group->transform().children()) {
        AudioSource* source = SourceOf(child);
        // A child without a source still takes a slot, so that index i here and in ApplyVolumes
        // means the same child.
        into.push_back(source ? source->volume : 0.0f);
    }
}

void SoundAndMusicController::ImportSoundValue() {
    // Both baselines are read before the sliders are set or volumes applied; read later, they
    // would hold volumes that are already scaled.
    ReadVolumes(sound, SoundValue);
    ReadVolumes(music, MusicValue);
    UpdateSlider();
    UpdateVolume();
}

void SoundAndMusicController::UpdateSlider() {
    if (!Store::HasKey("VolumeSound")) Store::SetFloat("VolumeSound", 1.0f);
    if (!Store::HasKey("VolumeMusic")) Store::SetFloat("VolumeMusic", 1.0f);
    if (SoundVolume) SoundVolume->SetValue(Store::GetFloat("VolumeSound"));
    if (MusicVolume) MusicVolume->SetValue(Store::GetFloat("VolumeMusic"));
}

void SoundAndMusicController::VolumeSound() {
    if (!SoundVolume) return;
    Store::SetFloat("VolumeSound", SoundVolume->value());
    UpdateVolume();
}

void SoundAndMusicController::VolumeMusic() {
    if (!MusicVolume) return;
    Store::SetFloat("VolumeMusic", MusicVolume->value());
    UpdateVolume();
}

void SoundAndMusicController::ApplyVolumes(GameObject* group, const std::vector<float>& design, float slider) {
    if (!group) return;
    const auto& children = group->transform().children();
    // The set of sources is the one the design volumes were taken from.
    for (size_t i = 0; i < children.size() && i < design.size(); ++i) {
        // A design volume of 0.8 with the slider at 0.5 plays at 0.4.
        if (AudioSource* source = SourceOf(children[i])) source->volume = design[i] * Mathf::Clamp01(slider);
    }
}

void SoundAndMusicController::UpdateVolume() {
    // Without the settings screen's sliders, the stored values stand in for them.
    ApplyVolumes(sound, SoundValue, SoundVolume ? SoundVolume->value() : Store::GetFloat("VolumeSound", 1.0f));
    ApplyVolumes(music, MusicValue, MusicVolume ? MusicVolume->value() : Store::GetFloat("VolumeMusic", 1.0f));
}
