#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"

namespace engine
{

// A group that sources play into ("Music", "SFX" under "Master"): its volume multiplies those of its parents.
class AudioMixerGroup final : public Asset
{
public:
    AudioMixerGroup();
    explicit AudioMixerGroup(std::string name, Ref<AudioMixerGroup> parent = {}, float volume = 1.0f);

    float Volume() const { return _volume; }
    // Linear, 0..1.
    void SetVolume(float volume);
    float VolumeDecibels() const;
    // -80 dB and below is silence.
    void SetVolumeDecibels(float decibels);
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute) { _mute = mute; }
    Ref<AudioMixerGroup> Parent() const { return _parent; }
    void SetParent(Ref<AudioMixerGroup> parent) { _parent = std::move(parent); }

    // This group's volume times its parents' (0 when any is muted).
    float EffectiveVolume() const;

    void Reflect(FieldVisitor& v) override;

private:
    float _volume = 1.0f;
    bool _mute = false;
    Ref<AudioMixerGroup> _parent;
};

} // namespace engine
