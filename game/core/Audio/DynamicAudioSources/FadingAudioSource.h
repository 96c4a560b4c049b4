/*
 * Offers the fader's operations on a component, so that other objects can fade a source without
 * advancing it themselves. The calls all go through Fadeable, which sets the component up when
 * needed.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Audio/DynamicAudioSources/FadeableAudio.h"

#include <memory>

namespace engine
{
class AudioSource;
}

namespace Quorvane::Audio::DynamicAudioSources
{

// A designer-placed source that fades in and out (world tiles, the dragon's fire breath).
class FadingAudioSource final : public engine::Component
{
public:
    // Once; a missing source is a configuration error.
    void Initialize();

    // Usable before Start, since it initializes first; it throws when the source is missing.
    FadeableAudio& Fadeable();
    void ChangeSoundSmooth(const Core::Sounds::SoundData* sound) { Fadeable().ChangeSoundSmooth(sound); }
    void ChangeSoundImmediately(const Core::Sounds::SoundData* sound) { Fadeable().ChangeSoundImmediately(sound); }
    void FadeVolumeToZero() { Fadeable().FadeVolumeToZero(); }
    void FadeVolumeToZero(float fadeTime);
    void RaiseVolumeToFull() { Fadeable().RaiseVolumeToFull(); }
    void RaiseVolumeToFull(float raiseTime);
    void JumpToZeroVolume() { Fadeable().JumpToZeroVolume(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override { Initialize(); }
    void Update() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    // Both times are handed over when the fader is made; later changes must reach the fader too.
    float _fadeTime = 1.0f;
    float _raiseTime = 0.5f;
    // Null until Initialize succeeds, which Update checks for.
    std::unique_ptr<FadeableAudio> _fadeableAudio;
    bool _initialized = false;
};

} // namespace Quorvane::Audio::DynamicAudioSources
