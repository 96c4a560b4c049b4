/*
 * Moves a source's volume along a straight line and can swap the sound at the silent point between
 * a fade and a raise. Each request only records start, target and duration; Update does the work,
 * so nothing moves unless the owner calls it every frame. A new request replaces the running one.
 */
#include "game/core/Audio/DynamicAudioSources/FadeableAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "game/core/Audio/AudioExtensions.h"
#include "game/core/Audio/Sounds/SoundData.h"

namespace Quorvane::Audio::DynamicAudioSources
{

namespace
{
// Frame times rarely sum to a duration exactly; a hair of slack ends the change in the frame that reaches it.
constexpr float EndSlack = 1e-5f;
} // namespace

FadeableAudio::FadeableAudio(engine::AudioSource& audioSource, float fadeTime, float raiseTime, float fullVolume)
    : _audioSource(audioSource), _fadeTime(fadeTime), _raiseTime(raiseTime), _fullVolume(fullVolume)
{
}

void FadeableAudio::StartVolumeChange(float targetVolume, float time, FadeAudioState state)
{
    _state = state;
    // Starting from the volume of the moment lets a fade interrupt a half-finished raise without a
    // jump.
    _startVolume = _audioSource->Volume();
    _targetVolume = targetVolume;
    _animationTime = time;
    _passedTime = 0.0f;
}

void FadeableAudio::FadeVolumeToZero(float fadeTime)
{
    _fadeTime = fadeTime;
    FadeVolumeToZero();
}

void FadeableAudio::RaiseVolumeToFull(float raiseTime)
{
    _raiseTime = raiseTime;
    RaiseVolumeToFull();
}

void FadeableAudio::ChangeSoundSmooth(const Core::Sounds::SoundData* sound)
{
    _nextSound = sound;
    // With no sound the last full volume stays, so a later raise still has a target.
    if (sound)
        _fullVolume = sound->Volume();
    FadeVolumeToZero();
}

void FadeableAudio::ChangeSoundImmediately(const Core::Sounds::SoundData* sound)
{
    _nextSound = nullptr;
    _state = FadeAudioState::Idle;
    engine::AudioSource& source = *_audioSource;
    source.Stop();
    if (!sound)
        return;
    AudioExtensions::SetSoundData(source, *sound);
    source.Play();
}

void FadeableAudio::JumpToZeroVolume()
{
    _audioSource->SetVolume(ZERO_VOLUME);
}

void FadeableAudio::Update(float deltaTime)
{
    if (_state == FadeAudioState::Idle)
        return;
    _passedTime += deltaTime;
    // A change of no length is complete at once.
    const bool complete = _passedTime >= _animationTime - EndSlack;
    // A zero duration counts as complete and never reaches the division. Fading from 0.8 to 0 over
    // 0.5 seconds, 0.25 seconds in, progress is 0.5 and the volume 0.4.
    const float progress = complete ? 1.0f : engine::Mathf::Clamp01(_passedTime / _animationTime);
    engine::AudioSource& source = *_audioSource;
    source.SetVolume(_startVolume + (_targetVolume - _startVolume) * progress);
    if (!complete)
        return;

    const FadeAudioState finished = _state;
    // Idle is set before the events, so a handler can start a new change without it being
    // overwritten here.
    _state = FadeAudioState::Idle;
    if (finished == FadeAudioState::Raising)
    {
        FullyRaised.Raise(*this);
        return;
    }
    if (const Core::Sounds::SoundData* next = _nextSound.Get())
    {
        source.Stop();
        AudioExtensions::SetSoundData(source, *next);
        // SetSoundData has just set the sound's own volume, so it is silenced again before Play.
        source.SetVolume(ZERO_VOLUME);
        source.Play();
        _nextSound = nullptr;
        RaiseVolumeToFull();
    }
    Faded.Raise(*this);
}

} // namespace Quorvane::Audio::DynamicAudioSources
