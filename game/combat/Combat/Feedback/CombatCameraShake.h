#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Combat
{
class CharacterCombat;
class ICombatTarget;
} // namespace Quorvane::Combat

namespace Quorvane::Combat::VFX
{

// Shakes the camera for each target the character's melee hits and for the damage it takes, while switched on
// (the hero's, in the editor). A new shake replaces the running one. It listens from its start to its
// destruction; in a scene without the camera rig it stays inert.
class CombatCameraShake final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAttackedTarget(ICombatTarget& target, const Weapons::AttackData& attackData);
    void OnDamaged(Health::IDamageable& sender, int damage);

    engine::Ref<CharacterCombat> _characterCombat;
    bool _shakeCameraEnabled = false;
    // [Units: s]
    float _damagedShakeTime = 0.2f;
    // Shake power per point of damage taken; not capped.
    float _damagedShakePowerMultiplier = 0.06f;
    // Cap of a hit's shake power. [Limit: >= 0]
    float _maxAttackShakePower = 4.0f;
    // Shake power per point of the hit's push plus damage.
    float _attackShakePowerMultiplier = 0.04f;
    // [Units: s]
    float _attackShakeTime = 0.2f;

    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Combat::VFX
