#include "game/combat/CombatRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/combat/Combat/Feedback/CharactersCombatPopUps.h"
#include "game/combat/Combat/Feedback/CombatCameraShake.h"
#include "game/combat/Combat/Feedback/CombatStunVisual.h"
#include "game/combat/Combat/Feedback/CombatVisualAndSound.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

namespace Quorvane::Combat
{

void CombatRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    registry.RegisterAsset<WeaponStaticData>("WeaponStaticData");

    // Squads and combat feedback
    registry.Register<CombatSquad>("CombatSquad");
    registry.Register<CharactersCombatPopUps>("CharactersCombatPopUps");
    registry.Register<CombatStunVisual>("CombatStunVisual");
    registry.Register<VFX::CombatVisualAndSound>("CombatVisualAndSound");
    registry.Register<VFX::CombatCameraShake>("CombatCameraShake");
}

} // namespace Quorvane::Combat
