#pragma once

#include "engine/audio/AudioMixerCore.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine
{

class AudioClip;
class AudioSource;
class AudioMixerGroup;

// Sounds nothing. It keeps the voices as a device would (so Render can mix them into a buffer on demand) and
// records the last plays, for tests and headless runs.
class NullAudioBackend final : public IAudioBackend
{
public:
    struct PlayRecord
    {
        Ref<AudioClip> clip;
        Ref<AudioSource> source;
        Ref<AudioMixerGroup> group;
        int voice = -1;
        float pitch = 1.0f;
        float gainLeft = 0.0f;
        float gainRight = 0.0f;
        bool loop = false;
        bool oneShot = false;
        double time = 0.0;
    };
    static constexpr std::size_t History = 256;

    explicit NullAudioBackend(int outputRate = 48000);

    void StartVoice(int voice, const AudioVoiceStart& start) override;
    void SetVoice(int voice, const AudioVoiceParameters& parameters) override;
    void StopVoice(int voice) override;

    // Every play so far.
    std::int64_t PlayCount() const { return _playCount; }
    // The last plays (up to History), oldest first.
    std::vector<PlayRecord> RecentPlays() const;
    const PlayRecord& LastPlay() const;
    bool IsVoiceActive(int voice) const;
    int ActiveVoiceCount() const;
    const AudioVoiceParameters& VoiceParameters(int voice) const;

    // Mixes the voices into `frames` stereo frames, as a device would.
    void Render(float* stereo, int frames) { _mixer.Mix(stereo, frames); }

private:
    std::vector<PlayRecord> _history; // a ring
    std::int64_t _playCount = 0;
    std::array<bool, MaxVoices> _active{};
    std::array<AudioVoiceParameters, MaxVoices> _parameters{};
    AudioMixerCore _mixer;
};

} // namespace engine
