/*
 * Wraps a FadeableAudio in a component, supplying the source and times from its fields and the
 * frame time from the engine. The fader is made once, by Start or by the first call that needs it,
 * whichever comes first.
 */
#include "game/core/Audio/DynamicAudioSources/FadingAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Audio::DynamicAudioSources
{

void FadingAudioSource::Initialize()
{
    // Start may run after a caller has already created the fader; a second one would drop its
    // running fade.
    if (_initialized)
        return;
    if (!_audioSource)
    {
        const std::string message = GetGameObject().Name() + ": FadingAudioSource has no _audioSource";
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    _initialized = true;
    // Full volume is 1 until a smooth sound change or the fader's own setter replaces it.
    _fadeableAudio = std::make_unique<FadeableAudio>(*_audioSource, _fadeTime, _raiseTime, 1.0f);
}

FadeableAudio& FadingAudioSource::Fadeable()
{
    Initialize();
    return *_fadeableAudio;
}

void FadingAudioSource::FadeVolumeToZero(float fadeTime)
{
    // The fader keeps its own copy of the time, so both are updated.
    _fadeTime = fadeTime;
    Fadeable().FadeVolumeToZero(fadeTime);
}

void FadingAudioSource::RaiseVolumeToFull(float raiseTime)
{
    _raiseTime = raiseTime;
    Fadeable().RaiseVolumeToFull(raiseTime);
}

void FadingAudioSource::Update()
{
    if (_fadeableAudio)
        _fadeableAudio->Update(engine::Time::DeltaTime());
}

void FadingAudioSource::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_audioSource", _audioSource);
    visitor("_fadeTime", _fadeTime);
    visitor("_raiseTime", _raiseTime);
}

} // namespace Quorvane::Audio::DynamicAudioSources
