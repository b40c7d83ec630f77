/*
 * Checks sounds from clip to output: AudioClip makes samples from a name, AudioSource plays them,
 * and AudioMixer records what was started and mixes it. The tests step a TestWorld to move
 * playback on, then look at the source's state, the mixer's record or the samples taken from it.
 * The record and the mixed output are separate: the record is checked even where no output was
 * enabled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/TestWorld.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

using namespace platform;
using testing_support::TestWorld;

TEST(AudioClip, IsSynthesisedFromItsNameTheSameEveryTime) {
    auto click = AudioClip::Named("click");
    EXPECT_EQ(click, AudioClip::Named("click"));  // made once
    EXPECT_GT(click->length(), 0.0f);
    EXPECT_LT(click->length(), 0.5f);
    EXPECT_GT(AudioClip::Named("music_home")->length(), 4.0f);
    // Whatever the name, somethingElse included, the loudest sample must lie above 0.05 and not
    // exceed 1.0.
    for (const char* name : {"click", "explosion", "fire", "coin", "warning", "somethingElse"}) {
        const auto& s = AudioClip::Named(name)->samples();
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << name;  // audible
        EXPECT_LE(peak, 1.0f) << name;
    }
    EXPECT_NE(AudioClip::Named("fire")->samples(), AudioClip::Named("coin")->samples());
}

TEST(AudioSource, PlayPauseResumeStopAndTheClipEnding) {
    TestWorld w;
    auto& go = w.Create("Sfx");
    auto& src = go.AddComponent<AudioSource>("coin");  // 0.25 s
    EXPECT_FALSE(src.isPlaying());
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    // Six steps at 60 a second make 0.1 s, well inside the clip.
    w.Step(6);
    float at = src.time();
    EXPECT_NEAR(at, 0.1f, 0.01f);

    src.Pause();
    EXPECT_FALSE(src.isPlaying());
    w.Step(6);
    EXPECT_FLOAT_EQ(src.time(), at);
    src.Play();  // resumes where it was
    EXPECT_TRUE(src.isPlaying());
    EXPECT_FLOAT_EQ(src.time(), at);
    // The 0.1 s already played plus 0.2 s passes the clip's 0.25 s, so it ends without a call to
    // Stop.
    w.StepSeconds(0.2);
    EXPECT_FALSE(src.isPlaying());  // the clip ended

    src.loop = true;
    src.Play();
    // A second is four lengths of the clip, so only looping can keep it playing.
    w.StepSeconds(1.0);
    EXPECT_TRUE(src.isPlaying());
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    // Stop goes back to the start, whereas Pause above kept the position.
    EXPECT_FLOAT_EQ(src.time(), 0.0f);

    // Sound follows the wall clock: a stopped game clock does not hold it.
    src.loop = false;
    src.Play();
    w->clock().scale = 0;
    w.StepSeconds(0.3);
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioSource, MutedSourcesPlayOnSilentlyAndInactiveOnesDoNotPlay) {
    TestWorld w;
    auto& go = w.Create("Music");
    auto& src = go.AddComponent<AudioSource>("music_battle");
    src.mute = true;
    src.loop = true;
    src.volume = 0.5f;
    src.Play();
    w.Step();
    EXPECT_TRUE(src.isPlaying());
    auto& mixer = w->Module<AudioMixer>();
    ASSERT_EQ(mixer.played().size(), 1u);
    EXPECT_EQ(mixer.played()[0].clip, "music_battle");
    EXPECT_EQ(mixer.played()[0].source, "Music");
    // Muting is recorded as a flag of its own; the volume beside it remains the 0.5 that was set.
    EXPECT_TRUE(mixer.played()[0].muted);
    EXPECT_FLOAT_EQ(mixer.played()[0].volume, 0.5f);

    go.SetActive(false);
    EXPECT_FALSE(src.isPlaying());  // stops with its object
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(w.LogContains("AudioSource on Music is not active; Play ignored"));
    // Only the first Play counts: the one ignored on the inactive object left no record.
    EXPECT_EQ(mixer.PlayCount("music_battle"), 1);
}

TEST(AudioSource, OneShotsAreRecordedWithListenerVolumeAndMixedIntoTheOutput) {
    TestWorld w;
    auto& src = w.Create("Gun").AddComponent<AudioSource>();
    AudioListener::SetVolume(0.5f);
    auto& mixer = w->Module<AudioMixer>();
    mixer.EnableOutput(true);
    src.PlayOneShot(AudioClip::Named("fire"), 0.8f);
    src.PlayOneShot(AudioClip::Named("fire"));
    EXPECT_FALSE(src.isPlaying());  // one-shots are not the source's clip
    w.Step();
    EXPECT_EQ(mixer.PlayCount("fire"), 2);
    EXPECT_TRUE(mixer.played()[0].oneShot);
    // The shot's 0.8 times the listener's 0.5 gives the recorded 0.4.
    EXPECT_FLOAT_EQ(mixer.played()[0].volume, 0.4f);

    std::vector<float> out;
    mixer.TakeOutput(out);
    // One step is a sixtieth of a second, so about kSampleRate / 60 samples are due; the tolerance
    // of one allows for rounding.
    EXPECT_NEAR(static_cast<double>(out.size()), AudioClip::kSampleRate / 60.0, 1.0);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.01f);
    EXPECT_LE(peak, 1.0f);

    // Paused by the app, nothing moves on and nothing is heard.
    w->AppPause(true);
    w.Step();
    // `out` still holds the samples of the earlier step, so TakeOutput has to replace its content,
    // not add to it.
    mixer.TakeOutput(out);
    EXPECT_TRUE(out.empty());
}

TEST(AudioMixer, TheRecordKeepsTheLastSoundsOldestFirst) {
    TestWorld w;
    auto& src = w.Create("Gun").AddComponent<AudioSource>();
    AudioListener::SetVolume(1.0f);
    auto& mixer = w->Module<AudioMixer>();
    const size_t extra = 5;
    // The volume serves as a serial number: i / 4096 is exact in a float. With 5 extra sounds, 0
    // to 4 drop out and the oldest kept is number 5, an odd one and therefore "fire".
    for (size_t i = 0; i < AudioMixer::kRecordLimit + extra; ++i)
        src.PlayOneShot(AudioClip::Named(i % 2 ? "fire" : "music_battle"), static_cast<float>(i) / 4096.0f);
    ASSERT_EQ(mixer.played().size(), AudioMixer::kRecordLimit);
    EXPECT_FLOAT_EQ(mixer.played().front().volume, static_cast<float>(extra) / 4096.0f);
    EXPECT_FLOAT_EQ(mixer.played().back().volume, static_cast<float>(AudioMixer::kRecordLimit + extra - 1) / 4096.0f);
    EXPECT_EQ(mixer.played().front().clip, "fire");
    EXPECT_EQ(mixer.PlayCount("music_battle"), static_cast<int>(AudioMixer::kRecordLimit / 2));
    mixer.ClearRecord();
    EXPECT_TRUE(mixer.played().empty());
    // Recording has to start again properly after a clear, even though the record had already
    // overflowed.
    src.PlayOneShot(AudioClip::Named("fire"));
    ASSERT_EQ(mixer.played().size(), 1u);
    EXPECT_EQ(mixer.played()[0].source, "Gun");
}
