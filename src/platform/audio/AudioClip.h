#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound as mono samples in [-1, 1]. There are no recordings to ship, so clips are
// synthesised from their names: short tones, chirps and noises picked by the words in the
// name ("click", "fire", "explosion", "coin", "music" ...), the same on every run.
class AudioClip {
public:
    static constexpr int kSampleRate = 22050;

    AudioClip(std::string name, std::vector<float> samples);
    // The clip called `name`, made once and shared.
    static std::shared_ptr<const AudioClip> Named(const std::string& name);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleCount() const { return static_cast<int>(samples_.size()); }
    int frequency() const { return kSampleRate; }
    float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace platform
