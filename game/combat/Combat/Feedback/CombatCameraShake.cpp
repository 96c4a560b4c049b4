/*
 * Starts camera shakes from two events of one character: a target hit by its close attack and
 * damage it takes itself. Start finds the camera controller and subscribes only when both it and
 * the attack performer exist. Each handler checks the switch and the camera, works out a power
 * from the event's numbers and passes it on with its own duration.
 */
#include "game/combat/Combat/Feedback/CombatCameraShake.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"

#include <algorithm>

namespace Quorvane::Combat::VFX
{

void CombatCameraShake::Start()
{
    CharacterCombat* combat = _characterCombat.Get();
    // Both configuration checks have to leave the method by throwing, since the pointers they test
    // are used unchecked afterwards.
    if (!combat)
        Helpers::ThrowMisconfigured(*this, "CombatCameraShake", "has no _characterCombat");
    Characters::Character* character = combat->Character();
    if (!character)
        Helpers::ThrowMisconfigured(*this, "CombatCameraShake",
                                    "has a _characterCombat that is not constructed with its character");
    // The locator has logged the missing rig; the character fights on without shakes.
    _cameraController.Reset(Core::LevelServices::GetService<CameraStuff::ICameraController>());
    CloseAttackPerformer* performer = combat->GetCloseAttackPerformer();
    if (!_cameraController || !performer)
        return;
    // Kept so that OnDestroy can unsubscribe from the same character without going through the
    // combat. It stays empty when Start leaves early.
    _character.Reset(character);
    character->Health().Damaged().Subscribe(this, &CombatCameraShake::OnDamaged);
    performer->AttackedTarget.Subscribe(this, &CombatCameraShake::OnAttackedTarget);
}

void CombatCameraShake::OnDestroy()
{
    if (CharacterCombat* combat = _characterCombat.Get())
        if (CloseAttackPerformer* performer = combat->GetCloseAttackPerformer())
            performer->AttackedTarget.UnsubscribeAll(this);
    if (Characters::Character* character = _character.Get())
        character->Health().Damaged().UnsubscribeAll(this);
}

void CombatCameraShake::OnAttackedTarget(ICombatTarget&, const Weapons::AttackData& attackData)
{
    CameraStuff::ICameraController* camera = _cameraController.Get();
    // The switch is read at each event and not in Start, so the subscriptions exist even while
    // shaking is off and a change takes effect with the next hit.
    if (!_shakeCameraEnabled || !camera)
        return;
    // With the defaults, push 10 and damage 15 give 25 * 0.04 = 1, while push 60 and damage 60
    // would give 4.8 and are cut to 4.
    const float power =
        std::min(_maxAttackShakePower,
                 _attackShakePowerMultiplier * (attackData.PushPower() + static_cast<float>(attackData.Damage())));
    camera->Shake().StartShake(power, _attackShakeTime);
}

void CombatCameraShake::OnDamaged(Health::IDamageable&, int damage)
{
    CameraStuff::ICameraController* camera = _cameraController.Get();
    if (!_shakeCameraEnabled || !camera)
        return;
    // No cap applies here: with the default multiplier damage 20 gives 1.2, and damage 100 gives
    // 6, above the default limit for attacks.
    camera->Shake().StartShake(_damagedShakePowerMultiplier * static_cast<float>(damage), _damagedShakeTime);
}

void CombatCameraShake::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_characterCombat", _characterCombat);
    visitor("_shakeCameraEnabled", _shakeCameraEnabled);
    visitor("_damagedShakeTime", _damagedShakeTime);
    visitor("_damagedShakePowerMultiplier", _damagedShakePowerMultiplier);
    visitor("_maxAttackShakePower", _maxAttackShakePower);
    visitor("_attackShakePowerMultiplier", _attackShakePowerMultiplier);
    visitor("_attackShakeTime", _attackShakeTime);
}

} // namespace Quorvane::Combat::VFX
