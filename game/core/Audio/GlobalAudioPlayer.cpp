/*
 * Plays one-shot sounds by writing each onto the next source of a ring and moving the index on.
 * The visibility calls ask the scene's camera first and then go through the same PlaySound.
 * Initialize must have run before click sounds are played, and before it the ring is empty, so
 * PlaySound does nothing.
 */
#include "game/core/Audio/GlobalAudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/core/Audio/AudioExtensions.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Audio
{

namespace
{
// Logs with the object's name and then throws, so the checks in Initialize can rely on not
// continuing past a failure.
[[noreturn]] void ConfigurationError(const engine::Component& owner, const std::string& what)
{
    const std::string message = owner.GetGameObject().Name() + ": GlobalAudioPlayer " + what;
    engine::Log::Error(message, &owner);
    throw engine::ConfigurationError(message);
}
} // namespace

void GlobalAudioPlayer::Initialize()
{
    if (!_soundContainer)
        ConfigurationError(*this, "has no _soundContainer");
    if (!_audioSourceExampleTemplate)
        ConfigurationError(*this, "has no _audioSourceExampleTemplate");
    if (_audioSourcesCount < 1)
        ConfigurationError(*this, "needs at least one audio source, _audioSourcesCount is " +
                                      std::to_string(_audioSourcesCount));
    _audioSources.clear();
    // The check above keeps the count at 1 or more; a negative one would turn into a huge size in
    // this cast.
    _audioSources.reserve(static_cast<std::size_t>(_audioSourcesCount));
    for (int i = 0; i < _audioSourcesCount; ++i)
        _audioSources.emplace_back(engine::Instantiate(*_audioSourceExampleTemplate, &GetTransform()));
    _nextAudioSourceIndex = 0;
}

void GlobalAudioPlayer::SetMainCameraProvider(CameraStuff::IMainCameraProvider& mainCameraProvider)
{
    _mainCameraProvider = &mainCameraProvider;
}

void GlobalAudioPlayer::PlaySound(const Core::Sounds::SoundData* sound)
{
    // A sound that can't play returns before the index moves, so it neither cuts off a source nor
    // uses up a turn. The empty check also keeps the modulo below from dividing by zero.
    if (!sound || !sound->AudioClip() || _audioSources.empty())
        return;
    engine::AudioSource& source = *_audioSources[static_cast<std::size_t>(_nextAudioSourceIndex)];
    AudioExtensions::SetSoundData(source, *sound);
    source.Play();
    // With 32 sources the index runs from 0 to 31 and then returns to 0, so the source reused is
    // the one started longest ago.
    _nextAudioSourceIndex = (_nextAudioSourceIndex + 1) % static_cast<int>(_audioSources.size());
}

bool GlobalAudioPlayer::IsVisible(const engine::Vector3& position) const
{
    const CameraStuff::IMainCameraProvider* provider = _mainCameraProvider.Get();
    return provider && provider->PointInCameraView(position);
}

bool GlobalAudioPlayer::TryPlaySoundIfVisible(const Core::Sounds::SoundData* sound, const engine::Vector3& position)
{
    const bool visible = IsVisible(position);
    if (visible)
        PlaySound(sound);
    // The result tells only about the position: a null sound at a visible point still returns
    // true.
    return visible;
}

void GlobalAudioPlayer::PlaySoundOrDistant(const Core::Sounds::SoundData* inScreenSound,
                                           const Core::Sounds::SoundData* outOfScreenSound,
                                           const engine::Vector3& position)
{
    // With no camera provider the position counts as off screen, so the distant sound is chosen.
    // Either sound may be null, which leaves that case silent.
    PlaySound(IsVisible(position) ? inScreenSound : outOfScreenSound);
}

void GlobalAudioPlayer::PlayClickSound(bool successful)
{
    PlaySound(successful ? _soundContainer->ClickActive() : _soundContainer->ClickFail());
}

void GlobalAudioPlayer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_soundContainer", _soundContainer);
    // The field is limited to 1 to 1024 here, while Initialize checks the lower bound again for
    // itself.
    engine::LimitedField<1, MAX_AUDIO_SOURCES_COUNT>(visitor, "_audioSourcesCount", _audioSourcesCount);
    visitor("_audioSourceExampleTemplate", _audioSourceExampleTemplate);
}

} // namespace Quorvane::Audio
