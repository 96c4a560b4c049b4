/*
 * Runs the upgrade scene as a coroutine in three stages, Begin, Upgrade and End, parted by two
 * waits. Construct has to supply the services beforehand. Begin blocks the input and turns the
 * camera to the soldier, Upgrade freezes him and ends his cheer, and End takes back the blocker,
 * the freeze and the camera. The blocker and the speed multipliers are registered under this
 * object, which is how End finds them again.
 */
#include "game/combat/Squad/UpgradeCutscene.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/HandType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Combat::PlayerSquad
{

using Characters::CharacterAnimationLayer;
using Helpers::AnimationsCharacter;

UpgradeCutscene::UpgradeCutscene() : engine::Object("UpgradeCutscene") {}

// Visits the designer-set fields; the service references are left out because Construct fills
// them.
void UpgradeCutscene::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_delayBeforeUpgrade", _delayBeforeUpgrade);
    visitor("_delayAfterUpgrade", _delayAfterUpgrade);
    visitor("_shakeData", _shakeData);
    visitor("_spawnParticlesType", _spawnParticlesType);
    visitor("_particlesTransformData", _particlesTransformData);
    visitor("_upgradeSound", _upgradeSound);
}

// Audio and particles come as pointers and may be null, which leaves out the sound or the
// particles. The field of view data is taken from the camera controller, so both belong to the
// same camera.
void UpgradeCutscene::Construct(Audio::IGlobalAudioPlayer* globalAudioPlayer,
                                CameraStuff::ICameraController& cameraController, Characters::IPlayerInput& playerInput,
                                Quorvane::VFX::IInstancedParticlesPlayer* particlesPlayer)
{
    _globalAudioPlayer.Reset(globalAudioPlayer);
    _cameraController.Reset(&cameraController);
    _playerInput.Reset(&playerInput);
    _globalFovData.Reset(&cameraController.GlobalFieldOfViewData());
    _instancedParticlesPlayer.Reset(particlesPlayer);
}

// The reference and both actions are taken by value, so they live in the coroutine across its
// waits. The soldier is looked up anew at each stage because he may be gone by then; a raw pointer
// kept over a wait could dangle. With the default delays the upgrade action runs after 1.0 s and
// the end action 1.3 s later, at 2.3 s.
engine::Routine UpgradeCutscene::UpgradeWarriorCutscene(engine::Ref<Characters::Character> squadMemberToUpgrade,
                                                        std::function<void()> onUpgradePerformed,
                                                        std::function<void()> onCutsceneEnded)
{
    if (Characters::Character* soldier = squadMemberToUpgrade.Get())
        Begin(*soldier);
    co_await engine::WaitForSeconds{_delayBeforeUpgrade};
    if (Characters::Character* soldier = squadMemberToUpgrade.Get())
    {
        if (_globalAudioPlayer && _upgradeSound)
            _globalAudioPlayer->PlaySound(_upgradeSound.Get());
        if (_instancedParticlesPlayer)
            _instancedParticlesPlayer->PlayParticles(_spawnParticlesType,
                                                     _particlesTransformData.ToWorldData(soldier->GetTransform()));
    }
    // Runs even when the soldier is gone, so the caller's upgrade does not depend on the visuals.
    // The action may itself affect the soldier, so he is looked up once more after it.
    if (onUpgradePerformed)
        onUpgradePerformed();
    if (Characters::Character* soldier = squadMemberToUpgrade.Get())
        Upgrade(*soldier);
    co_await engine::WaitForSeconds{_delayAfterUpgrade};
    // Called with null for a lost soldier too, since the input and camera must be given back in
    // any case.
    End(squadMemberToUpgrade.Get());
    if (onCutsceneEnded)
        onCutsceneEnded();
}

// Each service and part is tested on its own, so one that is absent skips its step and the rest of
// the scene still starts.
void UpgradeCutscene::Begin(Characters::Character& soldier)
{
    if (Characters::IPlayerInput* input = _playerInput.Get())
    {
        input->AddInputBlocker(*this);
        if (Characters::Player* hero = input->MainPlayer())
            if (Characters::CharacterMovementBase* movement = hero->Movement())
                movement->ForceStopMovement();
    }
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        if (Characters::CharacterMovementBase* movement = soldier.Movement())
            camera->FollowCharacterTarget(*movement, false);
        if (_globalFovData && _globalFovData->CutSceneCloseFOV())
            camera->FovChanger().AnimateToFov(*_globalFovData->CutSceneCloseFOV());
    }
    if (Characters::Animations::CharacterAnimator* animator = soldier.GetCharacterAnimator())
        animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::RewardStart, CharacterAnimationLayer::FullBody,
                                                 1.0f);
}

void UpgradeCutscene::Upgrade(Characters::Character& soldier)
{
    if (Characters::CharacterMovementBase* movement = soldier.Movement())
    {
        // A factor of zero holds the soldier in place without touching his own speeds. It is keyed
        // by this object, so End removes just this factor and leaves those of other sources.
        movement->MovementSpeedMultiplier().AddMultiplier(this, 0.0f);
        movement->RotationSpeedMultiplier().AddMultiplier(this, 0.0f);
    }
    if (Characters::Animations::CharacterAnimator* animator = soldier.GetCharacterAnimator())
    {
        animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::RewardEnd, CharacterAnimationLayer::FullBody,
                                                 0.0f);
        animator->SetStopCurrentCustomAnimationOnEnd(true);
    }
    // This comes after the upgrade action, so the weapon put in his hand is the one his combat
    // part holds by then.
    if (CharacterCombat* combat = soldier.Combat())
        if (Weapons::WeaponInstrument* weapon = combat->HandWeapon())
            soldier.EquipInstrumentInHandImmediate(*weapon, Characters::HandType::Right);
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->Shake().StartShake(_shakeData);
}

// Undoes Begin and Upgrade. What belongs to the soldier is skipped when he is null; the rest runs
// regardless.
void UpgradeCutscene::End(Characters::Character* soldier)
{
    if (soldier)
        if (Characters::CharacterMovementBase* movement = soldier->Movement())
        {
            movement->MovementSpeedMultiplier().RemoveMultiplier(this);
            movement->RotationSpeedMultiplier().RemoveMultiplier(this);
        }
    // Kept in a local because it is needed twice: to lift the blocker and to find the hero for the
    // camera. Without input there is no hero to follow, yet the field of view still returns to its
    // default.
    Characters::IPlayerInput* input = _playerInput.Get();
    if (input)
        input->RemoveInputBlocker(*this);
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        if (Characters::Player* hero = input ? input->MainPlayer() : nullptr)
            if (Characters::CharacterMovementBase* movement = hero->Movement())
                camera->FollowCharacterTarget(*movement, false);
        if (_globalFovData && _globalFovData->DefaultFOV())
            camera->FovChanger().AnimateToFov(*_globalFovData->DefaultFOV());
    }
}

} // namespace Quorvane::Combat::PlayerSquad
