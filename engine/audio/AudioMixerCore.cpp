/*
 * Mixes the active voices into one stereo buffer. Start, Set and Stop change a voice's state, and
 * Mix reads it, moves the position on and ends voices that run out. Nothing here takes a lock, so
 * the caller must keep these calls from overlapping Mix. Voice numbers out of range are ignored.
 */
#include "engine/audio/AudioMixerCore.h"

#include "engine/audio/AudioPcm.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void AudioMixerCore::Start(int voice, const AudioVoiceStart& start)
{
    if (voice < 0 || voice >= IAudioBackend::MaxVoices)
        return;
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    v.pcm = start.pcm;
    // Seconds become frames of the clip's own rate: 0.5 s at 44100 is frame 22050.
    v.position = v.pcm ? start.time * v.pcm->sampleRate : 0.0;
    v.parameters = start.parameters;
    // Mix relies on this: an active voice has PCM and at least one frame, so its fmod never
    // divides by zero.
    v.active = v.pcm && v.pcm->FrameCount() > 0;
}

void AudioMixerCore::Set(int voice, const AudioVoiceParameters& parameters)
{
    if (voice >= 0 && voice < IAudioBackend::MaxVoices)
        _voices[static_cast<std::size_t>(voice)].parameters = parameters;
}

void AudioMixerCore::Stop(int voice)
{
    if (voice >= 0 && voice < IAudioBackend::MaxVoices)
        _voices[static_cast<std::size_t>(voice)].active = false;
}

bool AudioMixerCore::IsActive(int voice) const
{
    return voice >= 0 && voice < IAudioBackend::MaxVoices && _voices[static_cast<std::size_t>(voice)].active;
}

void AudioMixerCore::Mix(float* stereo, int frames)
{
    std::fill(stereo, stereo + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (Voice& v : _voices)
    {
        if (!v.active)
            continue;
        const AudioPcm& pcm = *v.pcm;
        const int count = pcm.FrameCount();
        const int channels = pcm.channels;
        const float* s = pcm.samples.data();
        // Clip frames per output frame: 44100 / 48000 at pitch 1 is 0.91875. Pitch 0 holds the
        // position still.
        const double step = static_cast<double>(pcm.sampleRate) / _outputRate * std::max(0.0f, v.parameters.pitch);
        const float gl = v.parameters.gainLeft;
        const float gr = v.parameters.gainRight;
        for (int f = 0; f < frames; ++f)
        {
            if (v.position >= count)
            {
                if (!v.parameters.loop)
                {
                    v.active = false;
                    break;
                }
                // Keeps the overshoot so the loop stays in time: 1000.5 in a clip of 1000 frames
                // becomes 0.5.
                v.position = std::fmod(v.position, static_cast<double>(count));
            }
            const int i0 = static_cast<int>(v.position);
            int i1 = i0 + 1;
            if (i1 >= count)
                i1 = v.parameters.loop ? 0 : i0;
            const float t = static_cast<float>(v.position - i0);
            float left;
            float right;
            if (channels == 2)
            {
                left = s[i0 * 2] + (s[i1 * 2] - s[i0 * 2]) * t;
                right = s[i0 * 2 + 1] + (s[i1 * 2 + 1] - s[i0 * 2 + 1]) * t;
            }
            else
            {
                left = right = s[i0] + (s[i1] - s[i0]) * t;
            }
            stereo[f * 2] += left * gl;
            stereo[f * 2 + 1] += right * gr;
            v.position += step;
        }
    }
    // Clamped after all voices are summed: two at 0.8 reach 1.6 and come out as 1.0.
    for (int i = 0; i < frames * 2; ++i)
        stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

} // namespace engine
