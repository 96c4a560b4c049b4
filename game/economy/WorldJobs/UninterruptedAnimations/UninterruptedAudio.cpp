/*
 * Plays a sound whose volume follows two things: whether work is running and whether the object's
 * position is in the camera's view. Initialize has to come first, as it creates the fader and the
 * timer; without the fader, playing, stopping and updating do nothing. Update advances the fader
 * each frame and, during work, the timer, whose handler then decides whether to raise or fade the
 * volume.
 */
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/AudioExtensions.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/ServiceLocator/LevelServices.h"

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

using FadeState = Audio::DynamicAudioSources::FadeableAudio::FadeAudioState;

void UninterruptedAudio::Initialize()
{
    // The fader doubles as the mark of a finished set-up. If the source or sound was missing it is
    // still null, so a later call tries again.
    if (_fadingAudioSource)
        return;
    _mainCameraProvider = Core::LevelServices::GetService<CameraStuff::IMainCameraProvider>();
    engine::AudioSource* source = _audioSource.Get();
    const Core::Sounds::SoundData* sound = _soundToPlay.Get();
    if (!source || !sound)
    {
        engine::Log::WarningF("'{}' has no {} and stays silent", GetGameObject().Name(),
                              source ? "sound" : "audio source");
        return;
    }
    _fadingAudioSource =
        std::make_unique<Audio::DynamicAudioSources::FadeableAudio>(*source, _fadeTime, _raiseTime, sound->Volume());
    _timerToCheckIfVisible = std::make_unique<Helpers::SimpleTimer>(_delayBetweenCheckIfVisible.RandomValue());
    _timerToCheckIfVisible->Finished.Subscribe(this, &UninterruptedAudio::OnCheckTimerFinished);
    Audio::AudioExtensions::SetSoundData(*source, *sound);
    // Comes after the sound data, so that whatever volume the data brings, the source begins
    // silent.
    _fadingAudioSource->JumpToZeroVolume();
}

bool UninterruptedAudio::InView() const
{
    const CameraStuff::IMainCameraProvider* camera = _mainCameraProvider.Get();
    // Having no camera counts as out of view, so the sound is not raised.
    return camera && camera->PointInCameraView(GetTransform().Position());
}

void UninterruptedAudio::Update()
{
    if (!_fadingAudioSource)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // Advanced even after a stop, because the fade begun by StopAnimation still has to run out;
    // the view checks pause meanwhile.
    _fadingAudioSource->Update(deltaTime);
    if (_isAnimationPlaying)
        _timerToCheckIfVisible->Update(deltaTime);
}

void UninterruptedAudio::PlayAnimation()
{
    if (!_fadingAudioSource)
        return;
    // Started even when out of view, so the source is already running if its volume is raised
    // later.
    _audioSource->Play();
    if (InView())
        _fadingAudioSource->RaiseVolumeToFull();
    _isAnimationPlaying = true;
}

void UninterruptedAudio::StopAnimation()
{
    if (!_fadingAudioSource)
        return;
    // The source keeps running, silent, so that a restart needs no new start.
    _fadingAudioSource->FadeVolumeToZero();
    _isAnimationPlaying = false;
}

void UninterruptedAudio::OnCheckTimerFinished(Helpers::SimpleTimer& timer)
{
    // Rearmed with a new random delay, so the checks go on during work and those of several sounds
    // tend to fall on different frames.
    timer.SetTimeLeft(_delayBetweenCheckIfVisible.RandomValue());
    // For example, a sound that leaves the view starts a fade of 0.5 s; if it is back in view at a
    // check 0.2 s later, the fade is still running and the volume is raised again.
    const bool fading = _fadingAudioSource->State() == FadeState::Fading;
    const bool inView = InView();
    if (inView && fading)
        _fadingAudioSource->RaiseVolumeToFull();
    // A silent source is not faded again: such a fade would count as one caught mid-way and raise a sound that
    // was started, or faded out completely, off screen.
    else if (!inView && !fading && _audioSource->Volume() > 0.0f)
        _fadingAudioSource->FadeVolumeToZero();
}

void UninterruptedAudio::Reflect(engine::FieldVisitor& visitor)
{
    UninterruptedAnimation::Reflect(visitor);
    visitor("_soundToPlay", _soundToPlay);
    visitor("_audioSource", _audioSource);
    visitor("_fadeTime", _fadeTime);
    visitor("_raiseTime", _raiseTime);
    visitor("_delayBetweenCheckIfVisible", _delayBetweenCheckIfVisible);
}

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
