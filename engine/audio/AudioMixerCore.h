#pragma once

#include "engine/audio/IAudioBackend.h"

#include <array>
#include <memory>

namespace engine
{

// The mixer behind the backends: voices read their clips at their pitch (linear interpolation between
// samples) and add into an interleaved stereo float buffer at the output rate.
class AudioMixerCore
{
public:
    explicit AudioMixerCore(int outputRate = 48000) : _outputRate(outputRate) {}

    int OutputRate() const { return _outputRate; }
    void Start(int voice, const AudioVoiceStart& start);
    void Set(int voice, const AudioVoiceParameters& parameters);
    void Stop(int voice);
    bool IsActive(int voice) const;

    // Writes `frames` stereo frames (2 floats each), clamped to -1..1; voices that reach their end stop.
    void Mix(float* stereo, int frames);

private:
    struct Voice
    {
        std::shared_ptr<const AudioPcm> pcm; // released on the caller's thread, never while mixing
        double position = 0.0;               // frames into the clip
        AudioVoiceParameters parameters;
        bool active = false;
    };

    std::array<Voice, IAudioBackend::MaxVoices> _voices;
    int _outputRate;
};

} // namespace engine
