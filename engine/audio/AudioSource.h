#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

// Plays clips at its object's place: one main sound (Play, Stop, IsPlaying, Time) and any number of one-shots.
// Volume, pitch, loop and the group apply while it plays. Sound runs on real time, so the time scale does not
// slow it. Switching the source off stops its sounds; with "play on awake" switching it on plays its clip.
class AudioSource final : public Component
{
public:
    Ref<AudioClip> Clip() const { return _clip; }
    void SetClip(Ref<AudioClip> clip) { _clip = std::move(clip); }
    Ref<AudioMixerGroup> OutputAudioMixerGroup() const { return _outputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group) { _outputAudioMixerGroup = std::move(group); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // 0 to 3; 2 plays an octave up in half the time.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    // 0: the same everywhere; 1: fully placed in the world, fading with distance from the listener.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }
    void SetDistances(float minDistance, float maxDistance);

    // Plays the clip from the start (or from the time set while stopped), cutting off the main sound.
    void Play();
    // Plays a clip once on top of what plays, at volume x `volumeScale`.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;
    // Seconds into the main sound's clip.
    float Time() const;
    void SetTime(float seconds);

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    // The audio of the source's own engine; null when it has none.
    AudioSystem* System() const;

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _outputAudioMixerGroup;
    bool _loop = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _spatialBlend = 0.0f;
    bool _mute = false;
    bool _playOnAwake = true;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    int _voice = -1;
    std::uint32_t _voiceSerial = 0;
    float _pendingTime = 0.0f;
};

} // namespace engine
