#pragma once

#include <memory>

namespace engine
{

struct AudioPcm;
class AudioClip;
class AudioSource;
class AudioMixerGroup;

struct AudioVoiceParameters
{
    float pitch = 1.0f;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    bool loop = false;
};

struct AudioVoiceStart
{
    std::shared_ptr<const AudioPcm> pcm;
    double time = 0.0; // seconds into the clip
    AudioVoiceParameters parameters;
    // What asked for it, valid during the call (for backends that keep a record).
    const AudioClip* clip = nullptr;
    const AudioSource* source = nullptr;
    const AudioMixerGroup* group = nullptr;
    bool oneShot = false;
};

// Where the AudioSystem's voices sound. The system keeps the voices' state (playing, time) and tells the
// backend what starts, changes and stops; calls between BeginUpdate and EndUpdate form one frame's batch.
class IAudioBackend
{
public:
    static constexpr int MaxVoices = 64;

    virtual ~IAudioBackend() = default;
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
    virtual void StartVoice(int voice, const AudioVoiceStart& start) = 0;
    virtual void SetVoice(int voice, const AudioVoiceParameters& parameters) = 0;
    virtual void StopVoice(int voice) = 0;
};

} // namespace engine
