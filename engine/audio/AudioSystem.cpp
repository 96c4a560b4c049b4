/*
 * Owns the voice table that decides what is playing, and tells the backend about it. Start claims
 * a slot and sends the first parameters; Advance then moves the time of each active voice on at
 * the end of the frame, stops finished or orphaned ones and sends fresh parameters for the rest.
 * Playing time is counted here and not read back from the backend. A slot number alone does not
 * identify a sound, so sources also hold the serial given by Start.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioPcm.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

#include <cmath>

namespace engine
{

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<IAudioBackend> backend)
    : _engine(engine), _backend(backend ? std::move(backend) : std::make_unique<NullAudioBackend>())
{
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetMasterVolume(float volume)
{
    _masterVolume = Mathf::Clamp01(volume);
}

void AudioSystem::SetListener(AudioListener* listener)
{
    _listener = Ref<AudioListener>(listener);
}

void AudioSystem::ClearListener(AudioListener* listener)
{
    // A new listener may have registered before the old one is disabled; it must not be cleared by
    // the old one.
    if (_listener.Get() == listener)
        _listener = nullptr;
}

int AudioSystem::PlayingVoiceCount() const
{
    int count = 0;
    for (const Voice& v : _voices)
        count += v.active ? 1 : 0;
    return count;
}

AudioVoiceParameters AudioSystem::Parameters(const Voice& voice, const AudioSource& source) const
{
    AudioVoiceParameters p;
    p.pitch = source.Pitch();
    // A one-shot plays once even on a looping source.
    p.loop = !voice.oneShot && source.Loop();
    float gain = source.Mute() ? 0.0f : source.Volume() * voice.volumeScale * _masterVolume;
    if (const AudioMixerGroup* group = source.OutputAudioMixerGroup().Get())
        gain *= group->EffectiveVolume();
    float pan = 0.0f;
    const float blend = source.SpatialBlend();
    if (blend > 0.0f)
        if (const AudioListener* listener = _listener.Get())
        {
            const Transform& ears = listener->GetTransform();
            const Vector3 offset = source.GetTransform().Position() - ears.Position();
            const float distance = Vec::Magnitude(offset);
            float attenuation = 1.0f;
            // Inverse distance between the limits: with minimum 1 and distance 4 the attenuation
            // is 0.25, and a blend of 0.5 turns that into a gain factor of 0.625. At the maximum
            // distance it drops to 0.
            if (distance >= source.MaxDistance())
                attenuation = 0.0f;
            else if (distance > source.MinDistance())
                attenuation = source.MinDistance() / distance;
            gain *= Mathf::Lerp(1.0f, attenuation, blend);
            // Skips the division when source and listener share a place, leaving the sound
            // centred.
            if (distance > 1e-5f)
                pan = Vec::Dot(ears.Right(), offset / distance) * blend;
        }
    // The near side keeps its full gain while the far side fades: pan 0.5 gives left 0.5 and right
    // 1.
    p.gainLeft = gain * std::min(1.0f, 1.0f - pan);
    p.gainRight = gain * std::min(1.0f, 1.0f + pan);
    return p;
}

int AudioSystem::Start(AudioSource& source, AudioClip& clip, bool oneShot, float volumeScale, double time,
                       std::uint32_t& serial)
{
    int slot = -1;
    for (int i = 0; i < IAudioBackend::MaxVoices && slot < 0; ++i)
        if (!_voices[static_cast<std::size_t>(i)].active)
            slot = i;
    if (slot < 0)
    {
        // Every voice busy: the oldest sound gives way.
        slot = 0;
        // The lowest order number started first. Looping sounds and main sounds can be taken as
        // well as one-shots.
        for (int i = 1; i < IAudioBackend::MaxVoices; ++i)
            if (_voices[static_cast<std::size_t>(i)].order < _voices[static_cast<std::size_t>(slot)].order)
                slot = i;
        // Lets the backend end the old sound before the slot is filled again.
        Stop(slot);
    }
    Voice& v = _voices[static_cast<std::size_t>(slot)];
    v.active = true;
    v.source = Ref<AudioSource>(&source);
    v.clip = Ref<AudioClip>(&clip);
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.time = std::max(0.0, time);
    v.startFrame = _engine.TimeState().frameCount;
    v.order = _nextOrder++;
    // A fresh serial makes old handles to this slot stale: a source holding slot 3 with serial 7
    // is told it is not playing once serial 8 starts there.
    v.serial = _nextSerial++;
    serial = v.serial;

    AudioVoiceStart start;
    // Fetching the PCM may synthesize a tone that was changed in place.
    start.pcm = clip.Pcm();
    start.time = v.time;
    // Must follow the voice setup above, as it reads oneShot and volumeScale from the slot.
    start.parameters = Parameters(v, source);
    start.clip = &clip;
    start.source = &source;
    start.group = source.OutputAudioMixerGroup().Get();
    start.oneShot = oneShot;
    _backend->StartVoice(slot, start);
    return slot;
}

void AudioSystem::Stop(int voice)
{
    if (voice < 0 || voice >= IAudioBackend::MaxVoices)
        return;
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    // A repeated stop ends here, so the backend hears of each stop once.
    if (!v.active)
        return;
    v.active = false;
    v.source = nullptr;
    v.clip = nullptr;
    _backend->StopVoice(voice);
}

void AudioSystem::StopAll(const AudioSource& source)
{
    // Visits the whole table, because one source may hold several voices.
    for (int i = 0; i < IAudioBackend::MaxVoices; ++i)
        if (_voices[static_cast<std::size_t>(i)].active && _voices[static_cast<std::size_t>(i)].source.Get() == &source)
            Stop(i);
}

bool AudioSystem::IsPlaying(int voice, std::uint32_t serial) const
{
    if (voice < 0 || voice >= IAudioBackend::MaxVoices)
        return false;
    const Voice& v = _voices[static_cast<std::size_t>(voice)];
    return v.active && v.serial == serial;
}

double AudioSystem::Time(int voice, std::uint32_t serial) const
{
    return IsPlaying(voice, serial) ? _voices[static_cast<std::size_t>(voice)].time : 0.0;
}

void AudioSystem::Advance(float deltaTime)
{
    const std::int64_t frame = _engine.TimeState().frameCount;
    _backend->BeginUpdate();
    for (int i = 0; i < IAudioBackend::MaxVoices; ++i)
    {
        Voice& v = _voices[static_cast<std::size_t>(i)];
        if (!v.active)
            continue;
        const AudioSource* source = v.source.Get();
        const AudioClip* clip = v.clip.Get();
        // Covers references that no longer resolve as well as a source that was switched off.
        if (!source || !clip || !source->IsActiveAndEnabled())
        {
            Stop(i);
            continue;
        }
        // A sound started this frame begins counting next frame.
        if (v.startFrame != frame)
            v.time += static_cast<double>(deltaTime) * std::max(0.0f, source->Pitch());
        const double length = clip->Length();
        if (v.time >= length)
        {
            // Wraps with the overshoot kept: 2.5 s in a clip of 2 s continues at 0.5. The length
            // check keeps fmod from dividing by zero; an empty clip stops instead.
            if (!v.oneShot && source->Loop() && length > 0.0)
                v.time = std::fmod(v.time, length);
            else
            {
                Stop(i);
                continue;
            }
        }
        // Sent every frame, so changes to volume, group, mute or position reach a sound that is
        // already playing.
        _backend->SetVoice(i, Parameters(v, *source));
    }
    _backend->EndUpdate();
}

void AudioSystem::OnPhase(FramePhase phase)
{
    // Unscaled time keeps sounds at normal speed when the game is slowed or paused.
    if (phase == FramePhase::EndOfFrame)
        Advance(_engine.TimeState().unscaledDeltaTime);
}

void AudioSystem::OnShutdown()
{
    // Goes through Stop so that the backend is told about the voices still playing.
    for (int i = 0; i < IAudioBackend::MaxVoices; ++i)
        Stop(i);
}

} // namespace engine
