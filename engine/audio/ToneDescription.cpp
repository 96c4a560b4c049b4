/*
 * Renders a tone's settings into a mono sample buffer, one sample at a time. Each sample is a
 * waveform value at the current phase, scaled by the attack and release envelope and the volume.
 * The settings themselves are left unchanged: clamped copies are used, and the noise state is
 * local, so equal settings give equal samples.
 */
#include "engine/audio/ToneDescription.h"

#include "engine/audio/AudioPcm.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine
{

void ToneDescription::Reflect(FieldVisitor& v)
{
    v("_waveform", _waveform);
    v("_frequency", _frequency);
    v("_endFrequency", _endFrequency);
    v("_duration", _duration);
    v("_volume", _volume);
    v("_attack", _attack);
    v("_release", _release);
    v("_sampleRate", _sampleRate);
    v("_seed", _seed);
}

std::shared_ptr<AudioPcm> ToneDescription::Synthesize() const
{
    auto pcm = std::make_shared<AudioPcm>();
    pcm->sampleRate = std::clamp(_sampleRate, 8000, 96000);
    pcm->channels = 1;
    const float duration = std::clamp(_duration, 0.0f, 10.0f);
    const int frames = static_cast<int>(std::lround(duration * static_cast<float>(pcm->sampleRate)));
    // A zero or negative duration returns a buffer with its rate and channel count set but no
    // samples.
    if (frames <= 0)
        return pcm;
    pcm->samples.resize(static_cast<std::size_t>(frames));

    const float rate = static_cast<float>(pcm->sampleRate);
    const float nyquist = rate * 0.5f;
    const float f0 = std::clamp(_frequency, 1.0f, nyquist);
    // Both frequencies stop at half the sample rate, the highest a sampled signal can hold.
    const float f1 = _endFrequency > 0.0f ? std::clamp(_endFrequency, 1.0f, nyquist) : f0;
    const float volume = Mathf::Clamp01(_volume);
    const float attack = std::max(0.0f, _attack);
    const float release = std::max(0.0f, _release);
    // The added 1 gives seed 0 a nonzero start; the xorshift steps below would never leave 0.
    std::uint32_t noise = static_cast<std::uint32_t>(_seed) * 2654435761u + 1u;
    // Phase is summed per sample instead of computed from time, so a sliding frequency bends the
    // wave without jumps.
    double phase = 0.0; // in cycles
    for (int i = 0; i < frames; ++i)
    {
        const float t = static_cast<float>(i) / rate;
        const float progress = static_cast<float>(i) / static_cast<float>(frames);
        const float frequency = f0 + (f1 - f0) * progress;
        const float p = static_cast<float>(phase - std::floor(phase));
        float wave = 0.0f;
        switch (_waveform)
        {
        case ToneWaveform::Sine: wave = std::sin(2.0f * Mathf::PI * p); break;
        case ToneWaveform::Square: wave = p < 0.5f ? 1.0f : -1.0f; break;
        // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back.
        case ToneWaveform::Triangle: wave = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; break;
        case ToneWaveform::Sawtooth: wave = 2.0f * p - 1.0f; break;
        case ToneWaveform::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // The low 24 bits fit a float exactly; 0 maps to -1 and 0xFFFFFF to 1.
            wave = static_cast<float>(noise & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
            break;
        }
        float envelope = 1.0f;
        if (attack > 0.0f && t < attack)
            envelope = t / attack;
        const float left = duration - t;
        // Where fades overlap, the lower one wins: in a 0.04 s tone with a 0.05 s release, 0.01 s
        // in, 0.03 / 0.05 caps the envelope at 0.6.
        if (release > 0.0f && left < release)
            envelope = std::min(envelope, std::max(0.0f, left / release));
        pcm->samples[static_cast<std::size_t>(i)] = wave * envelope * volume;
        phase += static_cast<double>(frequency) / static_cast<double>(rate);
    }
    return pcm;
}

} // namespace engine
