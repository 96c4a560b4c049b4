#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Audio/AmbianceDataSFX.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Audio/DynamicAudioSources/FadeableAudio.h"

#include <memory>
#include <optional>

namespace engine
{
class AudioSource;
}

namespace Quorvane::Audio
{

// The project's music and ambience. Music plays random tracks of the current theme one after another and
// fades out on a theme change before the new theme starts; the ambient loop cross-fades between environments.
// Both start with no theme, so the first request of any theme starts it.
class AmbientSFX final : public engine::Component, public IAmbientSFXPlayer
{
public:
    // Called once by the project binder; missing data or sources are a configuration error.
    void Initialize();

    void ChangeMusicTheme(MusicType type) override;
    void ChangeMainAmbianceTheme(AmbientSoundType type) override;
    void AddAdditionalAmbianceTheme(AmbientSoundType) override {}
    void RemoveAdditionalAmbianceTheme(AmbientSoundType) override {}

    std::optional<MusicType> CurrentMusicType() const { return _currentMusicType; }
    std::optional<AmbientSoundType> CurrentAmbientSound() const { return _currentEnviormentAmbientSound; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void PlayTrackOfCurrentTheme();
    void OnMusicFaded(DynamicAudioSources::FadeableAudio& fader);

    engine::Ref<AmbianceDataSFX> _ambianceData;
    engine::Ref<engine::AudioSource> _musicAudioSource;
    engine::Ref<engine::AudioSource> _enviormentAudioSource;
    float _fadeTime = 0.5f;
    float _raiseTime = 0.5f;
    std::optional<MusicType> _currentMusicType;
    // No track to start until the theme changes: none chosen yet, or the theme has nothing to play.
    bool _musicIdle = true;
    std::optional<AmbientSoundType> _currentEnviormentAmbientSound;
    std::unique_ptr<DynamicAudioSources::FadeableAudio> _musicFadingAudio;
    std::unique_ptr<DynamicAudioSources::FadeableAudio> _enviormentAmbianceFadingAudio;
};

} // namespace Quorvane::Audio
