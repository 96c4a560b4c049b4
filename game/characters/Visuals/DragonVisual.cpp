#include "game/characters/Visuals/DragonVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters::Visual
{

void DragonVisual::SetDragonVisual(DragonVisualData& dragonData)
{
    _dragonData.Reset(&dragonData);
    const engine::Mesh* bodyMesh = dragonData.BodyMeshData().Mesh.Get();
    for (const auto& renderer : _dragonBodyRenderer)
    {
        if (!renderer)
            continue;
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        renderer->GetGameObject().SetActive(filter && bodyMesh && filter->SharedMesh() == bodyMesh);
    }
}

void DragonVisual::SetVisualScale(const engine::Vector3& scale)
{
    if (_visualParent)
        _visualParent->SetLocalScale(scale);
}

void DragonVisual::SetIsHitMaterial(bool isHit)
{
    if (!_dragonData)
        return;
    engine::Material* material = _dragonData->BodyMeshData().GetHitMaterial(isHit);
    for (const auto& renderer : _dragonBodyRenderer)
        if (renderer)
            renderer->SetSharedMaterial(material);
}

void DragonVisual::SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block)
{
    for (const auto& renderer : _dragonBodyRenderer)
        if (renderer)
            renderer->SetPropertyBlock(block);
}

void DragonVisual::Reflect(engine::FieldVisitor& visitor)
{
    CharacterVisual::Reflect(visitor);
    visitor("_dragonData", _dragonData);
    visitor("_dragonBodyRenderer", _dragonBodyRenderer);
    visitor("_visualParent", _visualParent);
}

} // namespace Quorvane::Characters::Visual
