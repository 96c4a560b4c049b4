/*
 * Turns play, stop and seek requests into voices of the engine's AudioSystem. The main sound is
 * remembered as a voice number plus a serial, and both must match for it to count as playing,
 * since voices are reused. One-shots are started without keeping a handle. A start time set while
 * stopped waits in _pendingTime until the next successful Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace engine
{

AudioSystem* AudioSource::System() const
{
    return GetEngine().FindModule<AudioSystem>();
}

void AudioSource::SetVolume(float volume)
{
    _volume = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch)
{
    _pitch = std::clamp(pitch, 0.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float blend)
{
    _spatialBlend = Mathf::Clamp01(blend);
}

void AudioSource::SetDistances(float minDistance, float maxDistance)
{
    // The minimum stays above zero and the maximum never falls below it: (5, 2) is stored as 5 and
    // 5.
    _minDistance = std::max(0.01f, minDistance);
    _maxDistance = std::max(_minDistance, maxDistance);
}

void AudioSource::Play()
{
    AudioSystem* system = System();
    if (!system || !IsActiveAndEnabled())
        return;
    if (system->IsPlaying(_voice, _voiceSerial)) // the voice may serve another source by now
        system->Stop(_voice);
    // Forgotten before the clip check, so a missing or empty clip leaves no stale voice number.
    _voice = -1;
    AudioClip* clip = _clip.Get();
    if (!clip || clip->IsEmpty())
        return;
    // Read after the early returns, so a Play that could not start keeps the pending time; a start
    // uses it up.
    const double time = _pendingTime;
    _pendingTime = 0.0f;
    _voice = system->Start(*this, *clip, false, 1.0f, time, _voiceSerial);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale)
{
    AudioSystem* system = System();
    if (!system || !IsActiveAndEnabled())
        return;
    AudioClip* c = clip.Get();
    if (!c)
    {
        Log::Warning("AudioSource '" + GetGameObject().Name() + "': PlayOneShot without a clip", this);
        return;
    }
    if (c->IsEmpty())
        return;
    // The serial is dropped: a one-shot cannot be queried or stopped singly, and ends by itself or
    // through Stop.
    std::uint32_t serial = 0;
    system->Start(*this, *c, true, std::max(0.0f, volumeScale), 0.0, serial);
}

void AudioSource::Stop()
{
    if (AudioSystem* system = System())
        system->StopAll(*this);
    _voice = -1;
    _pendingTime = 0.0f;
}

bool AudioSource::IsPlaying() const
{
    const AudioSystem* system = System();
    return system && system->IsPlaying(_voice, _voiceSerial);
}

float AudioSource::Time() const
{
    if (IsPlaying())
        return static_cast<float>(System()->Time(_voice, _voiceSerial));
    // Zero after a sound has run out, unless a new time was set.
    return _pendingTime;
}

void AudioSource::SetTime(float seconds)
{
    const float t = std::max(0.0f, seconds);
    if (IsPlaying())
    {
        // Stays pending if the clip reference is empty below; otherwise the restart clears it.
        _pendingTime = t;
        // Restart the main sound there, keeping the one-shots.
        AudioSystem* system = System();
        system->Stop(_voice);
        _voice = -1;
        if (AudioClip* clip = _clip.Get())
        {
            _pendingTime = 0.0f;
            _voice = system->Start(*this, *clip, false, 1.0f, t, _voiceSerial);
        }
        return;
    }
    _pendingTime = t;
}

void AudioSource::OnEnable()
{
    // Tests the clip reference only; Play itself rejects an empty clip.
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_clip", _clip);
    v("_outputAudioMixerGroup", _outputAudioMixerGroup);
    v("_loop", _loop);
    v("_volume", _volume);
    v("_pitch", _pitch);
    v("_spatialBlend", _spatialBlend);
    v("_mute", _mute);
    v("_playOnAwake", _playOnAwake);
    v("_minDistance", _minDistance);
    v("_maxDistance", _maxDistance);
}

} // namespace engine
