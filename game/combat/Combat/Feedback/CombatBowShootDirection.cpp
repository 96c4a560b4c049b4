/*
 * Drives a ground marker from the bow's charge state. Start prepares the zone and subscribes to
 * the start and end of the charge; the two handlers show and hide the zone and switch _isAiming.
 * LateUpdate then applies _targetRotation, which follows the character's mesh while aiming and
 * stays frozen otherwise.
 */
#include "game/combat/Combat/Feedback/CombatBowShootDirection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/CharacterBowCombat.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/CombatStuff/Contracts/IIndicationZone.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Combat::VFX
{

void CombatBowShootDirection::Start()
{
    if (!_bowCombat)
        Helpers::ThrowMisconfigured(*this, "CombatBowShootDirection", "has no _bowCombat");
    if (!_indicationZone)
        Helpers::ThrowMisconfigured(*this, "CombatBowShootDirection", "has no _indicationZone");
    _indicationZone->Initialize();
    _indicationZone->HideImmediate();
    // The zone is already hidden by now, so nothing is left showing when the object is switched
    // off. Leaving here also keeps _subscribed false, and OnDestroy then never asks for the charge
    // state.
    if (!_bowCombat->HasAllServicesForWork())
    {
        GetGameObject().SetActive(false);
        return;
    }
    States::BowChargeState& charge = _bowCombat->ChargeState();
    charge.StateStarted.Subscribe(this, &CombatBowShootDirection::OnChargeStarted);
    charge.StateEnded.Subscribe(this, &CombatBowShootDirection::OnChargeEnded);
    _subscribed = true;
}

void CombatBowShootDirection::OnDestroy()
{
    if (!_subscribed)
        return;
    if (CharacterBowCombat* bowCombat = _bowCombat.Get())
    {
        bowCombat->ChargeState().StateStarted.UnsubscribeAll(this);
        bowCombat->ChargeState().StateEnded.UnsubscribeAll(this);
    }
}

// Walks from the bow combat to the character's turning mesh and gives null as soon as one link is
// absent; callers then keep the last rotation.
engine::Transform* CombatBowShootDirection::RotationMesh() const
{
    const CharacterBowCombat* bowCombat = _bowCombat.Get();
    const CharacterCombat* combat = bowCombat ? bowCombat->BaseMeleeCombat() : nullptr;
    const Characters::Character* character = combat ? combat->Character() : nullptr;
    const Characters::CharacterMovementBase* movement = character ? character->Movement() : nullptr;
    return movement ? movement->RotationMesh() : nullptr;
}

void CombatBowShootDirection::OnChargeStarted(CombatBaseState&)
{
    Environment::IndicationZones::IIndicationZone* zone = _indicationZone.Get();
    if (!zone)
        return;
    // The charge time is read anew at each start and set before Show, so the zone has the current
    // duration when it appears.
    zone->SetChargeTime(_bowCombat->ChargeState().ChargeTime());
    zone->Show();
    _isAiming = true;
}

void CombatBowShootDirection::OnChargeEnded(CombatBaseState&)
{
    if (Environment::IndicationZones::IIndicationZone* zone = _indicationZone.Get())
        zone->Hide();
    _isAiming = false;
    // Takes the rotation one last time, because LateUpdate stops following once _isAiming is false
    // and the zone may still be fading.
    if (const engine::Transform* mesh = RotationMesh())
        _targetRotation = mesh->Rotation();
}

void CombatBowShootDirection::LateUpdate()
{
    if (_isAiming)
        if (const engine::Transform* mesh = RotationMesh())
            _targetRotation = mesh->Rotation();
    // Written even when not aiming, so the marker holds its frozen direction although the
    // character may turn meanwhile.
    GetTransform().SetRotation(_targetRotation);
}

void CombatBowShootDirection::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_bowCombat", _bowCombat);
    visitor("_indicationZone", _indicationZone);
}

} // namespace Quorvane::Combat::VFX
