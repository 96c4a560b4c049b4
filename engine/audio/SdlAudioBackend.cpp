/*
 * Feeds voice commands to a software mixer that SDL's audio thread pulls stereo float frames from.
 * The constructor tries the real output device, then the dummy driver; if both fail, the device id
 * stays 0 and nothing pulls from the mixer. Game code and the audio callback share the mixer, so
 * voice calls change it only under the device lock when a device is open. BeginUpdate and
 * EndUpdate hold that lock over a whole batch, and calls outside a batch take it one by one.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

namespace engine
{

namespace
{
// Device calls outside a frame's batch take the device lock themselves.
struct DeviceLock
{
    SDL_AudioDeviceID device;
    bool locked;
    // Inside a batch the depth is above 0 and the lock is already held, so nothing is taken here.
    // The decision is stored so that the destructor releases exactly what was taken.
    DeviceLock(SDL_AudioDeviceID d, int depth) : device(d), locked(d != 0 && depth == 0)
    {
        if (locked)
            SDL_LockAudioDevice(device);
    }
    ~DeviceLock()
    {
        if (locked)
            SDL_UnlockAudioDevice(device);
    }
};
} // namespace

SdlAudioBackend::SdlAudioBackend(int outputRate) : _mixer(outputRate)
{
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        problem = std::string("SDL audio is not available (") + SDL_GetError() + ")";
    else if (!OpenDevice(outputRate))
    {
        // The error text is read before the subsystem closes, because later SDL calls can replace
        // it.
        problem = std::string("no output device opened (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    _alsaMessages.Flush();
    if (problem.empty())
        return;

    // No sound device: SDL's dummy driver takes the mix at the device's pace and drops it, so that voices
    // still play out and end as they would with sound.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool silent = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (silent && !OpenDevice(outputRate))
    {
        // Undoes the successful init, so that device id 0 also means no audio init is left for the
        // destructor to undo.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        silent = false;
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER); // back to SDL_AUDIODRIVER's value, or none
    _alsaMessages.Flush();
    Log::Warning("Audio: " + problem +
                 (silent ? "; playing silently through SDL's dummy driver" : "; the game runs silent"));
}

bool SdlAudioBackend::OpenDevice(int outputRate)
{
    SDL_AudioSpec want{};
    want.freq = outputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no format changes allowed, the callback can rely on getting the stereo floats asked for
    // here.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0); // SDL converts to what the device takes
    if (_device == 0)
        return false;
    // SDL opens devices paused; the callback starts running only after this.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend()
{
    if (_device != 0)
    {
        // Closing the device ends the callbacks first, while the mixer they read still exists.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int length)
{
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // The length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    backend->_mixer.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioBackend::BeginUpdate()
{
    _alsaMessages.Flush();
    // Batches nest: only the outermost one locks. Without a device the depth stays at 0.
    if (_device != 0 && _lockDepth++ == 0)
        SDL_LockAudioDevice(_device);
}

void SdlAudioBackend::EndUpdate()
{
    // Needs an earlier matching BeginUpdate; the unlock waits until the depth is back at 0.
    if (_device != 0 && --_lockDepth == 0)
        SDL_UnlockAudioDevice(_device);
}

void SdlAudioBackend::StartVoice(int voice, const AudioVoiceStart& start)
{
    DeviceLock lock(_device, _lockDepth);
    _mixer.Start(voice, start);
}

void SdlAudioBackend::SetVoice(int voice, const AudioVoiceParameters& parameters)
{
    DeviceLock lock(_device, _lockDepth);
    _mixer.Set(voice, parameters);
}

void SdlAudioBackend::StopVoice(int voice)
{
    DeviceLock lock(_device, _lockDepth);
    _mixer.Stop(voice);
}

} // namespace engine
