#pragma once

namespace engine
{
class AudioSource;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Audio
{

class AudioExtensions
{
public:
    // The source takes the sound's clip, group, loop and volume, and a fresh pitch within its range.
    static void SetSoundData(engine::AudioSource& audioSource, const Core::Sounds::SoundData& sound);
};

} // namespace Quorvane::Audio
