#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"

#include <vector>

namespace engine
{
class AudioSource;
}

namespace Quorvane::Audio
{

// The project's one-shot player: a fixed ring of sources, made once from a template; each sound takes the next
// source in turn, cutting off whatever it still played.
class GlobalAudioPlayer final : public engine::Component, public IGlobalAudioPlayer
{
public:
    // The most sources content may ask for: each is an object of its own, all made at once.
    static constexpr int MAX_AUDIO_SOURCES_COUNT = 1024;

    // Makes the sources as children of this object; a missing template or container is a configuration error.
    void Initialize();

    Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override { return *_soundContainer; }
    void SetMainCameraProvider(CameraStuff::IMainCameraProvider& mainCameraProvider) override;
    void PlaySound(const Core::Sounds::SoundData* sound) override;
    bool TryPlaySoundIfVisible(const Core::Sounds::SoundData* sound, const engine::Vector3& position) override;
    void PlaySoundOrDistant(const Core::Sounds::SoundData* inScreenSound,
                            const Core::Sounds::SoundData* outOfScreenSound, const engine::Vector3& position) override;
    void PlayClickSound(bool successful) override;

    const std::vector<engine::Ref<engine::AudioSource>>& AudioSources() const { return _audioSources; }
    int NextAudioSourceIndex() const { return _nextAudioSourceIndex; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // Off screen when no scene has handed a camera yet.
    bool IsVisible(const engine::Vector3& position) const;

    engine::Ref<Core::Sounds::GlobalSoundsContainer> _soundContainer;
    // [Limit: 1 to MAX_AUDIO_SOURCES_COUNT]
    int _audioSourcesCount = 32;
    engine::Ref<engine::AudioSource> _audioSourceExampleTemplate;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    int _nextAudioSourceIndex = 0;
};

} // namespace Quorvane::Audio
