/*
 * Keeps a group's linear volume within 0..1, converts it to and from decibels, and combines it
 * with the volumes of its parents on request. Nothing is cached, so a change to a parent shows in
 * the next EffectiveVolume call.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

#include <cmath>

namespace engine
{

AudioMixerGroup::AudioMixerGroup() = default;

AudioMixerGroup::AudioMixerGroup(std::string name, Ref<AudioMixerGroup> parent, float volume)
    : Asset(std::move(name)), _parent(std::move(parent))
{
    SetVolume(volume);
}

void AudioMixerGroup::SetVolume(float volume)
{
    _volume = Mathf::Clamp01(volume);
}

float AudioMixerGroup::VolumeDecibels() const
{
    // The floor avoids the logarithm of zero and meets the curve, as 1e-4 is exactly -80 dB; 0.5
    // gives about -6 dB.
    return _volume <= 1e-4f ? -80.0f : 20.0f * std::log10(_volume);
}

void AudioMixerGroup::SetVolumeDecibels(float decibels)
{
    SetVolume(decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f));
}

float AudioMixerGroup::EffectiveVolume() const
{
    float volume = 1.0f;
    const AudioMixerGroup* group = this;
    // A loop of parents (a content mistake) is cut after a few steps.
    for (int depth = 0; group && depth < 16; ++depth)
    {
        if (group->_mute)
            return 0.0f;
        // A group at 0.5 under a parent at 0.8 yields 0.4.
        volume *= group->_volume;
        group = group->_parent.Get();
    }
    return volume;
}

void AudioMixerGroup::Reflect(FieldVisitor& v)
{
    Asset::Reflect(v);
    v("_volume", _volume);
    v("_mute", _mute);
    v("_parent", _parent);
}

} // namespace engine
