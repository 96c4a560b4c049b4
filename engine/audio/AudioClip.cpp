/*
 * Builds audio clips from raw samples, tones, WAV bytes or WAV files, and hands out their PCM. The
 * factories put the finished samples behind a shared pointer to const data. Later changes swap
 * that pointer instead of editing the samples, so a holder of the old pointer keeps what it had.
 * The length, rate, channel and frame getters go through Pcm(), which first brings a changed tone
 * up to date. Loading failures yield a usable clip with empty PCM.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioPcm.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine
{

namespace
{
// One empty PCM serves the silent clips. Starting from it instead of null lets the getters
// dereference Pcm() without a check.
const std::shared_ptr<const AudioPcm>& EmptyPcm()
{
    static const std::shared_ptr<const AudioPcm> empty = std::make_shared<AudioPcm>();
    return empty;
}
} // namespace

AudioClip::AudioClip() : _pcm(EmptyPcm()) {}
AudioClip::AudioClip(std::string name) : Asset(std::move(name)), _pcm(EmptyPcm()) {}
AudioClip::~AudioClip() = default;

std::unique_ptr<AudioClip> AudioClip::FromPcm(std::string name, int sampleRate, int channels,
                                              std::vector<float> samples)
{
    auto clip = std::make_unique<AudioClip>(std::move(name));
    auto pcm = std::make_shared<AudioPcm>();
    pcm->sampleRate = sampleRate;
    // Any count other than 2 is taken as mono, without remixing the samples.
    pcm->channels = channels == 2 ? 2 : 1;
    pcm->samples = std::move(samples);
    // Drops a trailing partial frame: 5 stereo samples make 5 / 2 = 2 frames, so 4 samples stay.
    pcm->samples.resize(static_cast<std::size_t>(pcm->FrameCount() * pcm->channels));
    clip->_pcm = std::move(pcm);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromTone(std::string name, const ToneDescription& tone)
{
    auto clip = std::make_unique<AudioClip>(std::move(name));
    clip->SetTone(tone);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes)
{
    auto clip = std::make_unique<AudioClip>(std::move(name));
    clip->_pcm = EmptyPcm();
    // Moves the clip out, so the caller must return the result at once and not touch the clip
    // again.
    auto fail = [&](const char* why)
    {
        Log::Warning("Audio clip '" + clip->Name() + "': cannot read its WAV data (" + why + "); it stays silent");
        return std::move(clip);
    };
    // SDL takes the size as an int, hence the upper bound.
    if (bytes.empty() || bytes.size() > 0x7FFFFFFF)
        return fail("no data");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return fail(SDL_GetError());
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream, on failure too, so no path here frees it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
        return fail(SDL_GetError());

    // Format and channels are converted but the rate is kept; the mixer resamples while playing.
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                          spec.freq) < 0)
    {
        SDL_FreeWAV(buffer);
        return fail(SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, length
    // times len_mult.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return fail(SDL_GetError());
    // len_cvt is the result of a conversion; data that needed none keeps its own length.
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;

    auto pcm = std::make_shared<AudioPcm>();
    pcm->sampleRate = spec.freq;
    pcm->channels = channels;
    pcm->samples.resize(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
    clip->_pcm = std::move(pcm);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadWavFile(const std::string& path, std::string name)
{
    if (name.empty())
    {
        // The default name is the file name without folder and last extension: "sfx/door.open.wav"
        // gives "door.open".
        const auto slash = path.find_last_of('/');
        name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
            name.resize(dot);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        Log::Warning("Audio clip '" + name + "': cannot open '" + path + "'; it stays silent");
        auto clip = std::make_unique<AudioClip>(std::move(name));
        clip->_pcm = EmptyPcm();
        return clip;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromWav(std::move(name), bytes);
}

const std::shared_ptr<const AudioPcm>& AudioClip::Pcm() const
{
    // An unset tone leaves the PCM alone, which is how decoded clips keep their samples.
    if (_tone.IsSet() && !(_tone == _synthesized))
        Synthesize();
    return _pcm;
}

void AudioClip::Synthesize() const
{
    _pcm = _tone.Synthesize();
    // Remembering the tone used lets Pcm() skip the work until a value differs.
    _synthesized = _tone;
}

float AudioClip::Length() const
{
    return Pcm()->Length();
}
int AudioClip::Frequency() const
{
    return Pcm()->sampleRate;
}
int AudioClip::Channels() const
{
    return Pcm()->channels;
}
int AudioClip::FrameCount() const
{
    return Pcm()->FrameCount();
}

void AudioClip::SetTone(const ToneDescription& tone)
{
    _tone = tone;
    if (_tone.IsSet())
        Synthesize();
    else
        _pcm = EmptyPcm();
}

void AudioClip::Reflect(FieldVisitor& v)
{
    Asset::Reflect(v);
    // The samples are not visited, so OnLoaded has to rebuild them from the tone.
    v("_tone", _tone);
}

void AudioClip::OnLoaded()
{
    if (_tone.IsSet())
        Synthesize();
}

} // namespace engine
