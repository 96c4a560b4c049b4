/*
 * Runs two separate channels, music and environment ambience, each through its own fader. A change
 * of music theme only records the type and starts a fade-out; the fader's Faded event then picks a
 * random track, and Update picks another when the source has stopped. An ambience change hands its
 * sound straight to the second fader. Initialize has to come before either change, since it
 * creates the faders both of them use.
 */
#include "game/core/Audio/AmbientSFX.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Maker/Extensions.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Audio
{

namespace
{
template <class E> std::string NameOf(E value)
{
    // A value with no named entry falls through to its number, so the log message still identifies
    // it.
    for (const engine::EnumValue& entry : engine::EnumNames<E>::values)
        if (entry.value == static_cast<std::int64_t>(value))
            return entry.name;
    return std::to_string(static_cast<int>(value));
}

const Core::Sounds::SoundData* RandomSound(const AmbianceDataSFX::SoundList& sounds)
{
    return Extensions::RandomItemOrDefault(sounds).Get();
}
} // namespace

void AmbientSFX::Initialize()
{
    // Names only the first gap in this order: with all three references unset, the message speaks
    // of _ambianceData.
    const char* missing = !_ambianceData            ? "_ambianceData"
                          : !_musicAudioSource      ? "_musicAudioSource"
                          : !_enviormentAudioSource ? "_enviormentAudioSource"
                                                    : nullptr;
    if (missing)
    {
        const std::string message = GetGameObject().Name() + ": AmbientSFX has no " + missing;
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    _musicFadingAudio = std::make_unique<DynamicAudioSources::FadeableAudio>(*_musicAudioSource, _fadeTime, 0.0f, 1.0f);
    _musicFadingAudio->Faded.Subscribe(this, &AmbientSFX::OnMusicFaded);
    _enviormentAmbianceFadingAudio =
        std::make_unique<DynamicAudioSources::FadeableAudio>(*_enviormentAudioSource, _fadeTime, _raiseTime, 1.0f);
}

void AmbientSFX::Update()
{
    // The faders are created together in Initialize, so testing one of them covers both.
    if (!_musicFadingAudio)
        return;
    // A track that ended (or none played yet) is followed by another of the theme. Without a theme, or with one
    // that has nothing to play, the music source is left alone until the theme changes.
    if (!_musicIdle && !_musicAudioSource->IsPlaying())
        PlayTrackOfCurrentTheme();
    const float deltaTime = engine::Time::DeltaTime();
    _musicFadingAudio->Update(deltaTime);
    _enviormentAmbianceFadingAudio->Update(deltaTime);
}

void AmbientSFX::PlayTrackOfCurrentTheme()
{
    // Before the first theme there is no list to draw from, and _musicIdle keeps its value.
    if (!_currentMusicType)
        return;
    const Core::Sounds::SoundData* track = RandomSound(_ambianceData->GetMusicSoundsOfType(*_currentMusicType));
    if (!track)
    {
        // Keeps Update from drawing again on every frame while the source is silent;
        // ChangeMusicTheme clears the flag.
        _musicIdle = true; // said when the theme was chosen
        return;
    }
    const engine::AudioClip* clip = track->AudioClip().Get();
    if (!clip || clip->IsEmpty())
    {
        engine::Log::Warning("AmbientSFX: a track of music type " + NameOf(*_currentMusicType) +
                                 " has no sound; the music stays silent until the theme changes",
                             this);
        _musicFadingAudio->ChangeSoundImmediately(nullptr);
        // Without this, the silent source would bring Update back here, and the warning would
        // repeat each frame.
        _musicIdle = true;
        return;
    }
    _musicFadingAudio->ChangeSoundImmediately(track);
}

void AmbientSFX::OnMusicFaded(DynamicAudioSources::FadeableAudio&)
{
    PlayTrackOfCurrentTheme();
}

void AmbientSFX::ChangeMusicTheme(MusicType type)
{
    // An unset type compares unequal to any value, so the first request passes; repeating the
    // current theme leaves its track playing.
    if (_currentMusicType == type)
        return;
    _currentMusicType = type;
    // Lets Update look for tracks again after an idle theme; an empty list sets the flag back at
    // the next pick.
    _musicIdle = false;
    if (_ambianceData->GetMusicSoundsOfType(type).empty())
        engine::Log::Warning("AmbientSFX: no music of type " + NameOf(type) + "; the music stays silent", this);
    _musicFadingAudio->FadeVolumeToZero();
}

void AmbientSFX::ChangeMainAmbianceTheme(AmbientSoundType type)
{
    if (_currentEnviormentAmbientSound == type)
        return;
    _currentEnviormentAmbientSound = type;
    const Core::Sounds::SoundData* sound = RandomSound(_ambianceData->GetAmbientSound(type));
    // Null is still passed on below, so the old ambience gives way instead of playing on under the
    // new type.
    if (!sound)
        engine::Log::Warning("AmbientSFX: no ambient sound of type " + NameOf(type) + "; the ambience fades out", this);
    _enviormentAmbianceFadingAudio->ChangeSoundSmooth(sound);
}

void AmbientSFX::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_ambianceData", _ambianceData);
    visitor("_musicAudioSource", _musicAudioSource);
    visitor("_enviormentAudioSource", _enviormentAudioSource);
    visitor("_fadeTime", _fadeTime);
    visitor("_raiseTime", _raiseTime);
}

} // namespace Quorvane::Audio
