#pragma once

#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Core::Sounds
{
class GlobalSoundsContainer;
class SoundData;
} // namespace Quorvane::Core::Sounds

namespace Quorvane::Audio
{

// Plays the game's one-shot sounds on a fixed ring of sources; a missing sound (or clip) plays nothing.
class IGlobalAudioPlayer : public IProjectService
{
public:
    virtual Core::Sounds::GlobalSoundsContainer& SoundsContainer() const = 0;
    // The scene's main camera, for the on-screen tests; set by every scene.
    virtual void SetMainCameraProvider(CameraStuff::IMainCameraProvider& mainCameraProvider) = 0;
    virtual void PlaySound(const Core::Sounds::SoundData* sound) = 0;
    // Plays the sound only when the position is on screen; returns whether it was.
    virtual bool TryPlaySoundIfVisible(const Core::Sounds::SoundData* sound, const engine::Vector3& position) = 0;
    virtual void PlaySoundOrDistant(const Core::Sounds::SoundData* inScreenSound,
                                    const Core::Sounds::SoundData* outOfScreenSound,
                                    const engine::Vector3& position) = 0;
    virtual void PlayClickSound(bool successful) = 0;
};

} // namespace Quorvane::Audio
