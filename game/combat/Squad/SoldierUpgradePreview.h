#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Squad/SoldierPreview.h"

namespace engine
{
class MeshRenderer;
}

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat::PlayerSquad
{

// A preview that dresses its model as any soldier: the body and head of two looks and a weapon. The renderers are
// plain mesh renderers, each with a mesh filter beside it.
class SoldierUpgradePreview : public SoldierPreview
{
public:
    // The body look's body, the head look's head; the previous weapon goes back to its pool first, and a new one
    // is taken only for a given weapon (null: empty-handed).
    void SetCharacterVisual(const Characters::Visual::CharacterData& body,
                            const Characters::Visual::CharacterData& head, const Weapons::WeaponStaticData* weaponData);

    engine::MeshRenderer* HeadRenderer() const { return _headRenderer.Get(); }
    engine::MeshRenderer* BodyRenderer() const { return _bodyRenderer.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::MeshRenderer> _headRenderer;
    engine::Ref<engine::MeshRenderer> _bodyRenderer;
};

} // namespace Quorvane::Combat::PlayerSquad
