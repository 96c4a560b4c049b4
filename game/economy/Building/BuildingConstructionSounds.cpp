/*
 * Drives a construction's audio from the started and finished events of its animation. Start wires
 * the events, wraps the loop's audio source in a fader and leaves the component disabled, so
 * Update costs nothing until a construction plays. StartLoop enables it and StopLoop disables it
 * again. In between, Update advances the fader and a timer, and each time the timer runs out the
 * site's visibility decides whether the loop should fade or rise.
 */
#include "game/economy/Building/BuildingConstructionSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/AudioExtensions.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/DynamicAudioSources/FadeableAudio.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"

namespace Quorvane::Buildings
{

using Audio::DynamicAudioSources::FadeableAudio;

BuildingConstructionSounds::BuildingConstructionSounds() = default;
// Defined here, where FadeableAudio is a complete type: the header only forward-declares it, and
// the unique_ptr member cannot delete an incomplete type.
BuildingConstructionSounds::~BuildingConstructionSounds() = default;

bool BuildingConstructionSounds::IsVisibleInCamera() const
{
    // Only the object's position is tested, not its extent, so a large site whose pivot is off
    // screen counts as unseen. Without a camera provider the answer is false as well, which keeps
    // the start and end sounds silent.
    const CameraStuff::IMainCameraProvider* camera = _mainCameraProvider.Get();
    return camera && camera->PointInCameraView(GetTransform().Position());
}

void BuildingConstructionSounds::Start()
{
    BuildingConstructionAnimation* animation = _constructionAnimation.Get();
    if (!animation)
        Helpers::ThrowMisconfigured(*this, "BuildingConstructionSounds", "has no _constructionAnimation");
    engine::AudioSource* source = _constructionSource.Get();
    if (!source)
        Helpers::ThrowMisconfigured(*this, "BuildingConstructionSounds", "has no _constructionSource");
    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _mainCameraProvider.Reset(Core::LevelServices::GetService<CameraStuff::IMainCameraProvider>());

    // Set only once both required references have passed their checks, so OnDestroy does not try
    // to unsubscribe handlers that were never added.
    _subscribed = true;
    animation->AnimationStarted.Subscribe(this, &BuildingConstructionSounds::OnAnimationStarted);
    animation->AnimationFinished.Subscribe(this, &BuildingConstructionSounds::OnAnimationFinished);

    const Core::Sounds::SoundData* loop = _constructionLoop.Get();
    if (loop)
        Audio::AudioExtensions::SetSoundData(*source, *loop);
    // The fader's full volume is the loop's own volume, or 1 when no loop sound is set. It must
    // exist before StartLoop or Update runs, as both use it without a null check.
    _constructionFadingAudio =
        std::make_unique<FadeableAudio>(*source, _fadeTime, _raiseTime, loop ? loop->Volume() : 1.0f);
    // The loop begins silent, so a site that is on screen rises into hearing and one that is off
    // screen stays unheard until a visibility check raises it.
    _constructionFadingAudio->JumpToZeroVolume();
    _timerToCheckIfVisible.SetTimeLeft(_delayBetweenCheckIfVisible.RandomValue());
    _timerToCheckIfVisible.Finished.Subscribe(this, &BuildingConstructionSounds::OnVisibilityTimerFinished);
    // Disabling has to come before the check below: a construction already playing has raised its
    // started event before this subscription, so StartLoop is called by hand and must have the
    // last word on the enabled state.
    SetEnabled(false);
    if (animation->IsPlaying())
        StartLoop();
}

void BuildingConstructionSounds::OnAnimationStarted(BuildingConstructionAnimation&)
{
    if (IsVisibleInCamera())
        if (Audio::IGlobalAudioPlayer* player = _audioPlayer.Get())
            player->PlaySound(_constructionStart.Get());
    StartLoop();
}

void BuildingConstructionSounds::OnAnimationFinished(BuildingConstructionAnimation&)
{
    if (IsVisibleInCamera())
        if (Audio::IGlobalAudioPlayer* player = _audioPlayer.Get())
            player->PlaySound(_constructionEnd.Get());
    StopLoop();
}

void BuildingConstructionSounds::StartLoop()
{
    if (engine::AudioSource* source = _constructionSource.Get())
        source->Play();
    SetEnabled(true);
    if (IsVisibleInCamera())
        _constructionFadingAudio->RaiseVolumeToFull(_raiseTime);
}

void BuildingConstructionSounds::StopLoop()
{
    // With Update off, the fade and the visibility timer pause where they are until StartLoop
    // enables the component again.
    SetEnabled(false);
    if (engine::AudioSource* source = _constructionSource.Get())
        source->Stop();
}

void BuildingConstructionSounds::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    _constructionFadingAudio->Update(deltaTime);
    _timerToCheckIfVisible.Update(deltaTime);
}

void BuildingConstructionSounds::OnVisibilityTimerFinished(Helpers::SimpleTimer& timer)
{
    // Rearmed with a fresh random delay, 0.1 to 0.3 s by default, so that the checks of several
    // sites spread over different frames and the timer keeps firing while the component is
    // enabled.
    timer.SetTimeLeft(_delayBetweenCheckIfVisible.RandomValue());
    // The volume is touched only when the fader's direction disagrees with what the camera sees. A
    // site that stays off screen for five checks therefore gets one fade while the state remains
    // Fading, not a restart at each check.
    const bool fadingOut = _constructionFadingAudio->State() == FadeableAudio::FadeAudioState::Fading;
    const bool visible = IsVisibleInCamera();
    if (visible && fadingOut)
        _constructionFadingAudio->RaiseVolumeToFull();
    else if (!visible && !fadingOut)
        _constructionFadingAudio->FadeVolumeToZero();
}

void BuildingConstructionSounds::OnDestroy()
{
    if (!_subscribed)
        return;
    if (BuildingConstructionAnimation* animation = _constructionAnimation.Get())
    {
        animation->AnimationStarted.Unsubscribe(this, &BuildingConstructionSounds::OnAnimationStarted);
        animation->AnimationFinished.Unsubscribe(this, &BuildingConstructionSounds::OnAnimationFinished);
    }
}

void BuildingConstructionSounds::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_constructionAnimation", _constructionAnimation);
    visitor("_constructionStart", _constructionStart);
    visitor("_constructionLoop", _constructionLoop);
    visitor("_constructionEnd", _constructionEnd);
    visitor("_constructionSource", _constructionSource);
    visitor("_fadeTime", _fadeTime);
    visitor("_raiseTime", _raiseTime);
    visitor("_delayBetweenCheckIfVisible", _delayBetweenCheckIfVisible);
}

} // namespace Quorvane::Buildings
