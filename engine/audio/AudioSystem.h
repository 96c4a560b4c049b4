#pragma once

#include "engine/audio/IAudioBackend.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine
{

class AudioClip;
class AudioSource;
class AudioListener;
class Engine;

// The engine's audio: a fixed table of voices that sources play on, advanced on real time at the end of
// each frame (a sound that ends is reported not playing from the next frame), with volumes, pitch and
// placement passed to the backend. When every voice is busy, a new sound takes the oldest one.
class AudioSystem final : public EngineModule
{
public:
    // No backend: a NullAudioBackend. Sounds run on `engine`'s frames.
    explicit AudioSystem(Engine& engine, std::unique_ptr<IAudioBackend> backend = nullptr);
    ~AudioSystem() override;

    void OnPhase(FramePhase phase) override;
    int Order() const override { return 100; }
    void OnShutdown() override;

    IAudioBackend& Backend() { return *_backend; }
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    int PlayingVoiceCount() const;

    void SetListener(AudioListener* listener);
    void ClearListener(AudioListener* listener);

    // For AudioSource.
    int Start(AudioSource& source, AudioClip& clip, bool oneShot, float volumeScale, double time,
              std::uint32_t& serial);
    void Stop(int voice);
    void StopAll(const AudioSource& source);
    bool IsPlaying(int voice, std::uint32_t serial) const;
    double Time(int voice, std::uint32_t serial) const;

private:
    struct Voice
    {
        bool active = false;
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1.0f;
        double time = 0.0;
        std::int64_t startFrame = 0;
        std::uint64_t order = 0;
        std::uint32_t serial = 0;
    };

    AudioVoiceParameters Parameters(const Voice& voice, const AudioSource& source) const;
    void Advance(float deltaTime);

    Engine& _engine;
    std::unique_ptr<IAudioBackend> _backend;
    std::array<Voice, IAudioBackend::MaxVoices> _voices;
    Ref<AudioListener> _listener;
    float _masterVolume = 1.0f;
    std::uint64_t _nextOrder = 1;
    std::uint32_t _nextSerial = 1;
};

} // namespace engine
