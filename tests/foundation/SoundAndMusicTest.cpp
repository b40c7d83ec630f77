/*
 * Checks that SoundAndMusicController turns stored switches and volumes into mute flags and source
 * volumes. Each source keeps its design volume as a base, and the stored or slider value scales
 * it. The switches and volumes live in the Store, so a test writes its keys before building the
 * scene, and the controller applies them by the end of the first frame.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "foundation/SoundAndMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Store.h"
#include "platform/ui/Slider.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Two sound effects (design volumes 0.8 and 0.5), one music track (0.6), the indicators
// and the two sliders.
struct SoundFixture {
    TestWorld w;
    SoundAndMusicController* controller = nullptr;
    AudioSource* shot = nullptr;
    AudioSource* coin = nullptr;
    AudioSource* track = nullptr;
    GameObject* onsound = nullptr;
    GameObject* offsound = nullptr;
    Slider* soundSlider = nullptr;

    AudioSource* Source(GameObject& group, const char* name, float volume) {
        AudioSource& s = w.Create(name, &group.transform()).AddComponent<AudioSource>(name);
        s.volume = volume;
        return &s;
    }

    // Separate from construction so that a test can put keys in the Store before the controller
    // starts.
    void Build() {
        GameObject& root = w.Create("Sound settings");
        // The whole tree is built under an inactive root. The controller's references and the
        // sources' volumes are therefore set before its hooks run.
        root.SetActive(false);
        GameObject& sound = w.Create("sound", &root.transform());
        GameObject& music = w.Create("music", &root.transform());
        shot = Source(sound, "shot", 0.8f);
        coin = Source(sound, "coin", 0.5f);
        track = Source(music, "track", 0.6f);
        onsound = &w.Create("on", &root.transform());
        offsound = &w.Create("off", &root.transform());
        soundSlider = &w.Create("slider", &root.transform()).AddComponent<Slider>();
        controller = &root.AddComponent<SoundAndMusicController>();
        controller->sound = &sound;
        controller->music = &music;
        controller->onsound = onsound;
        controller->offsound = offsound;
        controller->SoundVolume = soundSlider;
        root.SetActive(true);
        // One frame, so that start-up work has finished when Build returns.
        w.Step();
    }
};

}  // namespace

TEST(SoundAndMusicController, NoKeysPlaysEverythingAtDesignVolume) {
    SoundFixture f;
    f.Build();
    EXPECT_FALSE(f.shot->mute);
    EXPECT_FALSE(f.track->mute);
    EXPECT_FLOAT_EQ(f.shot->volume, 0.8f);
    EXPECT_FLOAT_EQ(f.track->volume, 0.6f);
    // Missing volume keys are written as full volume, not merely read as such.
    EXPECT_FLOAT_EQ(Store::GetFloat("VolumeSound"), 1.0f);
    EXPECT_FLOAT_EQ(Store::GetFloat("VolumeMusic"), 1.0f);
    EXPECT_TRUE(f.onsound->activeSelf());
    EXPECT_FALSE(f.offsound->activeSelf());
    EXPECT_EQ(SoundAndMusicController::Instance(), f.controller);
}

TEST(SoundAndMusicController, StoredSwitchesAndTheSliderApply) {
    SoundFixture f;
    // The switch is inverted: 1 means the sound effects are off.
    Store::SetInt("am", 1);
    Store::SetFloat("VolumeMusic", 0.5f);
    f.Build();
    EXPECT_TRUE(f.shot->mute);
    EXPECT_TRUE(f.offsound->activeSelf());
    EXPECT_FALSE(f.track->mute);
    // No music slider: the stored value stands in for it.
    EXPECT_FLOAT_EQ(f.track->volume, 0.3f);

    f.soundSlider->SetValue(0.5f);
    // Scaled from the design volume: 0.8 x 0.5 = 0.4 for the shot and 0.5 x 0.5 = 0.25 for the
    // coin. Scaling the current volume instead would make repeated slider moves pile up.
    EXPECT_FLOAT_EQ(f.shot->volume, 0.4f);
    EXPECT_FLOAT_EQ(f.coin->volume, 0.25f);
    EXPECT_FLOAT_EQ(Store::GetFloat("VolumeSound"), 0.5f);
}

TEST(SoundAndMusicController, PauseSilencesAndResumeRestoresTheStoredSwitches) {
    SoundFixture f;
    f.Build();
    // Switches the music off as a stored choice, so the resume below has one source to restore and
    // one to leave muted.
    f.controller->nhac(true);
    f.controller->TatNhacVaAm();
    EXPECT_TRUE(f.shot->mute);
    // The pause mutes the sources without touching the stored switch, and that is what lets the
    // resume find the player's own setting.
    EXPECT_EQ(Store::GetInt("am"), 0);
    f.controller->Sound_muscic_nomal();
    EXPECT_FALSE(f.shot->mute);
    EXPECT_TRUE(f.track->mute);
}

TEST(SoundAndMusicController, ALaterControllerRemovesItself) {
    SoundFixture f;
    f.Build();
    Ref<GameObject> second(&f.w.Create("Second"));
    // The first controller holds the instance, so the new one destroys its whole object during
    // AddComponent. No frame is stepped before the check.
    second->AddComponent<SoundAndMusicController>();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundAndMusicController::Instance(), f.controller);
}
