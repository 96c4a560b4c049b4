#pragma once

#include "engine/audio/ToneDescription.h"
#include "engine/serialize/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine
{

struct AudioPcm;

// A sound: PCM decoded from a WAV file, or a tone synthesized from the description in the asset. A tone is
// synthesized when it is set and when the clip has loaded, so that its first play costs a frame nothing; a tone
// changed afterwards in place (the inspector) is synthesized again at its next use.
class AudioClip final : public Asset
{
public:
    AudioClip();
    explicit AudioClip(std::string name);
    ~AudioClip() override;

    static std::unique_ptr<AudioClip> FromPcm(std::string name, int sampleRate, int channels,
                                              std::vector<float> samples);
    static std::unique_ptr<AudioClip> FromTone(std::string name, const ToneDescription& tone);
    // Decodes WAV bytes (any format SDL reads, to at most two channels). Bad data logs a warning naming the
    // clip and gives a clip without samples.
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
    // Reads a WAV file; a missing or bad file logs a warning and gives a clip without samples.
    static std::unique_ptr<AudioClip> LoadWavFile(const std::string& path, std::string name = {});

    float Length() const;
    int Frequency() const;
    int Channels() const;
    int FrameCount() const;
    bool IsEmpty() const { return FrameCount() == 0; }

    // The samples; shared with the mixer thread, which keeps them alive while it plays them.
    const std::shared_ptr<const AudioPcm>& Pcm() const;

    const ToneDescription& Tone() const { return _tone; }
    void SetTone(const ToneDescription& tone);

    void Reflect(FieldVisitor& v) override;
    void OnLoaded() override;

private:
    void Synthesize() const;

    ToneDescription _tone;
    mutable ToneDescription _synthesized; // the tone the samples were made from
    mutable std::shared_ptr<const AudioPcm> _pcm;
};

} // namespace engine
