#pragma once

#include "engine/audio/AlsaLogForwarder.h"
#include "engine/audio/AudioMixerCore.h"
#include "engine/audio/IAudioBackend.h"

#include <cstdint>

namespace engine
{

// Plays the voices on the default output device through SDL2, mixing them in SDL's audio thread. When no
// device opens it logs one warning and plays through SDL's dummy driver, silently, and the game goes on; ALSA's
// own messages meanwhile go through the log at message level.
class SdlAudioBackend final : public IAudioBackend
{
public:
    explicit SdlAudioBackend(int outputRate = 48000);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsOpen() const { return _device != 0; }

    void BeginUpdate() override;
    void EndUpdate() override;
    void StartVoice(int voice, const AudioVoiceStart& start) override;
    void SetVoice(int voice, const AudioVoiceParameters& parameters) override;
    void StopVoice(int voice) override;

private:
    static void Callback(void* self, std::uint8_t* stream, int length);
    bool OpenDevice(int outputRate);

    AlsaLogForwarder _alsaMessages; // made first: it hears what opening the device says
    AudioMixerCore _mixer;
    std::uint32_t _device = 0;
    int _lockDepth = 0;
};

} // namespace engine
