/*
 * Records what the AudioSystem asks for and passes the same calls to a mixer. Starts go into a
 * ring of the latest History plays, while the active flags and parameters mirror the last call per
 * voice. The flags follow StartVoice and StopVoice alone, so a voice that runs out in the mixer
 * still counts as active until it is stopped.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

namespace engine
{

NullAudioBackend::NullAudioBackend(int outputRate) : _mixer(outputRate)
{
    // Reserved up front, so filling the history does not reallocate it.
    _history.reserve(History);
}

void NullAudioBackend::StartVoice(int voice, const AudioVoiceStart& start)
{
    if (voice < 0 || voice >= MaxVoices)
        return;
    PlayRecord record;
    // The raw pointers are valid only during this call, so the record keeps Refs; the casts are
    // there because Ref takes a non-const pointer.
    record.clip = Ref<AudioClip>(const_cast<AudioClip*>(start.clip));
    record.source = Ref<AudioSource>(const_cast<AudioSource*>(start.source));
    record.group = Ref<AudioMixerGroup>(const_cast<AudioMixerGroup*>(start.group));
    record.voice = voice;
    record.pitch = start.parameters.pitch;
    record.gainLeft = start.parameters.gainLeft;
    record.gainRight = start.parameters.gainRight;
    record.loop = start.parameters.loop;
    record.oneShot = start.oneShot;
    record.time = start.time;
    if (_history.size() < History)
        _history.push_back(std::move(record));
    else
        _history[static_cast<std::size_t>(_playCount % static_cast<std::int64_t>(History))] = std::move(record);
    ++_playCount;
    _active[static_cast<std::size_t>(voice)] = true;
    _parameters[static_cast<std::size_t>(voice)] = start.parameters;
    _mixer.Start(voice, start);
}

void NullAudioBackend::SetVoice(int voice, const AudioVoiceParameters& parameters)
{
    if (voice < 0 || voice >= MaxVoices)
        return;
    _parameters[static_cast<std::size_t>(voice)] = parameters;
    _mixer.Set(voice, parameters);
}

void NullAudioBackend::StopVoice(int voice)
{
    if (voice < 0 || voice >= MaxVoices)
        return;
    _active[static_cast<std::size_t>(voice)] = false;
    _mixer.Stop(voice);
}

std::vector<NullAudioBackend::PlayRecord> NullAudioBackend::RecentPlays() const
{
    std::vector<PlayRecord> out;
    const std::size_t n = _history.size();
    // In a full ring the next slot to be overwritten holds the oldest play, so reading from there
    // gives oldest to newest. With History 4 and 6 plays, reading starts at slot 2.
    const std::size_t first = _playCount > static_cast<std::int64_t>(History)
                                  ? static_cast<std::size_t>(_playCount % static_cast<std::int64_t>(History))
                                  : 0;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(_history[(first + i) % n]);
    return out;
}

const NullAudioBackend::PlayRecord& NullAudioBackend::LastPlay() const
{
    // Static, so the returned reference stays valid when nothing has played yet.
    static const PlayRecord none;
    if (_history.empty())
        return none;
    // Refers into the ring, so later plays can overwrite the record; copy it to keep it.
    return _history[static_cast<std::size_t>((_playCount - 1) % static_cast<std::int64_t>(History))];
}

bool NullAudioBackend::IsVoiceActive(int voice) const
{
    return voice >= 0 && voice < MaxVoices && _active[static_cast<std::size_t>(voice)];
}

int NullAudioBackend::ActiveVoiceCount() const
{
    int count = 0;
    for (bool a : _active)
        count += a ? 1 : 0;
    return count;
}

const AudioVoiceParameters& NullAudioBackend::VoiceParameters(int voice) const
{
    // Throws std::out_of_range for a bad voice number, unlike the other methods. A stopped voice
    // still reports its last parameters.
    return _parameters.at(static_cast<std::size_t>(voice));
}

} // namespace engine
