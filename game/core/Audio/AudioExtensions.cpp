/*
 * Copies one sound description onto an audio source and draws a new pitch at every call; starting
 * or stopping the source is left to the caller.
 */
#include "game/core/Audio/AudioExtensions.h"

#include "engine/audio/AudioSource.h"
#include "game/core/Audio/Sounds/SoundData.h"

namespace Quorvane::Audio
{

void AudioExtensions::SetSoundData(engine::AudioSource& audioSource, const Core::Sounds::SoundData& sound)
{
    audioSource.SetClip(sound.AudioClip());
    audioSource.SetOutputAudioMixerGroup(sound.AudioMixerGroup());
    audioSource.SetLoop(sound.Loop());
    audioSource.SetVolume(sound.Volume());
    audioSource.SetPitch(sound.RandomPitch());
}

} // namespace Quorvane::Audio
