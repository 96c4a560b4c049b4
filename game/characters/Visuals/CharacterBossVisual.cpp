#include "game/characters/Visuals/CharacterBossVisual.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters::Visual
{

void CharacterBossVisual::SetIsHitMaterial(bool isHit)
{
    engine::Material* material = isHit ? _hitMaterial.Get() : _defaultMaterial.Get();
    for (const auto& renderer : _renderers)
        if (renderer)
            renderer->SetSharedMaterial(material);
}

void CharacterBossVisual::SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block)
{
    for (const auto& renderer : _renderers)
        if (renderer)
            renderer->SetPropertyBlock(block);
}

void CharacterBossVisual::Reflect(engine::FieldVisitor& visitor)
{
    CharacterVisual::Reflect(visitor);
    visitor("_defaultMaterial", _defaultMaterial);
    visitor("_hitMaterial", _hitMaterial);
    visitor("_renderers", _renderers);
    visitor("_deathSound", _deathSound);
}

} // namespace Quorvane::Characters::Visual
