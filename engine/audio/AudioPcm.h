#pragma once

#include <vector>

namespace engine
{

// Decoded sound: interleaved float samples in -1..1.
struct AudioPcm
{
    int sampleRate = 44100;
    int channels = 1; // 1 or 2
    std::vector<float> samples;

    int FrameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float Length() const
    {
        return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace engine
