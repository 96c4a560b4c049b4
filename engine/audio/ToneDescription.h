#pragma once

#include "engine/serialize/FieldType.h"

#include <memory>

namespace engine
{

struct AudioPcm;

enum class ToneWaveform
{
    Sine,
    Square,
    Triangle,
    Sawtooth,
    Noise,
};

template <> struct EnumNames<ToneWaveform>
{
    static constexpr std::array values{EnumValue{"Sine", 0}, EnumValue{"Square", 1}, EnumValue{"Triangle", 2},
                                       EnumValue{"Sawtooth", 3}, EnumValue{"Noise", 4}};
};

// A short synthesized sound (a click, a chime, a thud), so that the game has sounds without recordings: one
// waveform sliding from `_frequency` to `_endFrequency`, shaped by a linear attack and release.
struct ToneDescription
{
    ToneWaveform _waveform = ToneWaveform::Sine;
    float _frequency = 440.0f;  // Hz at the start
    float _endFrequency = 0.0f; // Hz at the end; 0 keeps the start frequency
    float _duration = 0.0f;     // seconds; 0 means no tone
    float _volume = 0.5f;
    float _attack = 0.01f;  // seconds of fade-in
    float _release = 0.05f; // seconds of fade-out at the end
    int _sampleRate = 44100;
    int _seed = 1; // of the noise, so that a clip sounds the same every run

    void Reflect(FieldVisitor& v);
    bool IsSet() const { return _duration > 0.0f; }
    bool operator==(const ToneDescription&) const = default;

    // Mono samples; values out of range are brought into range (at most 10 s, 8000 to 96000 Hz).
    std::shared_ptr<AudioPcm> Synthesize() const;
};

} // namespace engine
