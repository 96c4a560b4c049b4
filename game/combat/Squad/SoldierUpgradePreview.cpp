/*
 * Extends the preview stage with separate head and body meshes, so one call can combine two looks
 * and change the weapon.
 */
#include "game/combat/Squad/SoldierUpgradePreview.h"

#include "engine/render/MeshRenderer.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/LookRenderers.h"

namespace Quorvane::Combat::PlayerSquad
{

void SoldierUpgradePreview::Reflect(engine::FieldVisitor& visitor)
{
    SoldierPreview::Reflect(visitor);
    visitor("_headRenderer", _headRenderer);
    visitor("_bodyRenderer", _bodyRenderer);
}

void SoldierUpgradePreview::SetCharacterVisual(const Characters::Visual::CharacterData& body,
                                               const Characters::Visual::CharacterData& head,
                                               const Weapons::WeaponStaticData* weaponData)
{
    Characters::Visual::SetMeshData(_bodyRenderer.Get(), body.BodyMeshData());
    Characters::Visual::SetMeshData(_headRenderer.Get(), head.HeadMeshData());
    // Has to precede EquipWeapon, which would otherwise overwrite the held weapon without
    // releasing it. It runs for a null weapon too, so an empty-handed look clears the hand.
    ReturnCurrentWeapon();
    if (weaponData)
        EquipWeapon(*weaponData);
}

} // namespace Quorvane::Combat::PlayerSquad
