#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioSource;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Audio::DynamicAudioSources
{

// Fades one source's volume in straight lines, and swaps its sound behind a fade. Advanced by its owner.
class FadeableAudio
{
public:
    enum class FadeAudioState
    {
        Idle = 0,
        Fading = 1,
        Raising = 2,
    };

    static constexpr float ZERO_VOLUME = 0.0f;

    FadeableAudio(engine::AudioSource& audioSource, float fadeTime, float raiseTime, float fullVolume);
    FadeableAudio(const FadeableAudio&) = delete;
    FadeableAudio& operator=(const FadeableAudio&) = delete;

    FadeAudioState State() const { return _state; }
    float FadeTime() const { return _fadeTime; }
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }
    float RaiseTime() const { return _raiseTime; }
    void SetRaiseTime(float raiseTime) { _raiseTime = raiseTime; }
    float FullVolume() const { return _fullVolume; }
    void SetFullVolume(float fullVolume) { _fullVolume = fullVolume; }

    void Update(float deltaTime);
    // Fades out, then starts the sound from silence and raises it to its own volume. None: just fades out.
    void ChangeSoundSmooth(const Core::Sounds::SoundData* sound);
    // Plays the sound at once at its own volume; none stops the source.
    void ChangeSoundImmediately(const Core::Sounds::SoundData* sound);
    void FadeVolumeToZero() { StartVolumeChange(ZERO_VOLUME, _fadeTime, FadeAudioState::Fading); }
    void FadeVolumeToZero(float fadeTime);
    void RaiseVolumeToFull() { StartVolumeChange(_fullVolume, _raiseTime, FadeAudioState::Raising); }
    void RaiseVolumeToFull(float raiseTime);
    void JumpToZeroVolume();

    engine::Event<FadeableAudio&> Faded;
    engine::Event<FadeableAudio&> FullyRaised;

private:
    void StartVolumeChange(float targetVolume, float time, FadeAudioState state);

    engine::Ref<engine::AudioSource> _audioSource;
    float _fadeTime = 1.0f;
    float _raiseTime = 0.5f;
    float _fullVolume = 1.0f;
    engine::Ref<const Core::Sounds::SoundData> _nextSound;
    FadeAudioState _state = FadeAudioState::Idle;
    float _startVolume = 0.0f;
    float _targetVolume = 0.0f;
    float _passedTime = 0.0f;
    float _animationTime = 0.0f;
};

} // namespace Quorvane::Audio::DynamicAudioSources
