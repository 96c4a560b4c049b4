/*
 * Counts up to a delay, then requests the sound and completes. Playing again during the delay
 * starts the wait over.
 */
#include "game/economy/WorldJobs/VisualResults/PlaySoundResult.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::WorldJobs::VisualResults
{

void PlaySoundResult::OnInitialized()
{
    _audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
}

void PlaySoundResult::Play()
{
    _soundPlayed = false;
    _passedTime = 0.0f;
    // Without a delay, both the sound and the completion happen within Play, not one update later.
    if (_delayBeforePlay <= 0.0f)
        PlaySound();
}

void PlaySoundResult::UpdateVisualAnimation(float deltaTime)
{
    _passedTime += deltaTime;
    // The time stays past the delay, so the flag is what keeps further updates from repeating the
    // sound.
    if (_passedTime >= _delayBeforePlay && !_soundPlayed)
        PlaySound();
}

void PlaySoundResult::PlaySound()
{
    // Set before completion is raised, so a listener that calls Play again keeps the reset flag.
    _soundPlayed = true;
    if (Audio::IGlobalAudioPlayer* player = _audioPlayer.Get())
        player->TryPlaySoundIfVisible(_soundToPlay.Get(), GetTransform().Position());
    InvokeCompleted();
}

void PlaySoundResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_delayBeforePlay", _delayBeforePlay);
    visitor("_soundToPlay", _soundToPlay);
}

} // namespace Quorvane::WorldJobs::VisualResults
