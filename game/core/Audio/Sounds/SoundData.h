#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/Asset.h"

namespace engine
{
class AudioClip;
class AudioMixerGroup;
} // namespace engine

namespace Quorvane::Core::Sounds
{

// One sound as designers describe it: the clip, where it plays into, and how loud and how varied.
class SoundData : public engine::Asset
{
public:
    const engine::Ref<engine::AudioClip>& AudioClip() const { return _audioClip; }
    const engine::Ref<engine::AudioMixerGroup>& AudioMixerGroup() const { return _audioMixerGroup; }
    bool Loop() const { return _loop; }
    float Volume() const { return _volume; }
    // A fresh value within the pitch range, both ends included.
    float RandomPitch() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::AudioClip> _audioClip;
    engine::Ref<engine::AudioMixerGroup> _audioMixerGroup;
    bool _loop = false;
    float _volume = 1.0f;
    engine::Vector2 _pitchRange{0.9f, 1.1f}; // min, max
};

} // namespace Quorvane::Core::Sounds
