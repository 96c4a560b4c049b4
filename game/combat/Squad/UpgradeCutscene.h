#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/core/Camera/ShakeData.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

#include <functional>

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::CameraStuff
{
class GlobalFieldOfViewData;
class ICameraController;
} // namespace Quorvane::CameraStuff

namespace Quorvane::Characters
{
class Character;
class IPlayerInput;
} // namespace Quorvane::Characters

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Combat::PlayerSquad
{

// The hire cut-scene, a designer-set record of the zone creator: the hero stops and loses his input, the camera
// moves close to the soldier, who cheers; after `_delayBeforeUpgrade` the upgrade action runs with sound,
// particles and a shake while the soldier stands still; after `_delayAfterUpgrade` more the input, camera and
// field of view go back to the hero and the end action runs. It blocks the input as itself, so it is an engine
// object of its own.
class UpgradeCutscene final : public engine::Object, public Characters::IInputBlockerSource
{
public:
    UpgradeCutscene();

    void Construct(Audio::IGlobalAudioPlayer* globalAudioPlayer, CameraStuff::ICameraController& cameraController,
                   Characters::IPlayerInput& playerInput, Quorvane::VFX::IInstancedParticlesPlayer* particlesPlayer);
    bool IsConstructed() const { return static_cast<bool>(_cameraController); }

    // A routine for a host component; either action may be empty. A soldier gone meanwhile skips what is his.
    engine::Routine UpgradeWarriorCutscene(engine::Ref<Characters::Character> squadMemberToUpgrade,
                                           std::function<void()> onUpgradePerformed,
                                           std::function<void()> onCutsceneEnded);

    // [Units: s] [Limit: >= 0]
    float DelayBeforeUpgrade() const { return _delayBeforeUpgrade; }
    float DelayAfterUpgrade() const { return _delayAfterUpgrade; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    void Begin(Characters::Character& soldier);
    void Upgrade(Characters::Character& soldier);
    void End(Characters::Character* soldier);

    float _delayBeforeUpgrade = 1.0f;
    float _delayAfterUpgrade = 1.3f;
    CameraStuff::ShakeData _shakeData{1.0f, 0.3f};
    Quorvane::VFX::ParticlesType _spawnParticlesType = Quorvane::VFX::ParticlesType::None;
    LocalTransformData _particlesTransformData;
    engine::Ref<Core::Sounds::SoundData> _upgradeSound;

    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<CameraStuff::GlobalFieldOfViewData> _globalFovData;
    engine::Ref<Quorvane::VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
};

} // namespace Quorvane::Combat::PlayerSquad
