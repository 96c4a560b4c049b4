#include "game/characters/Visuals/CharacterPlayerVisual.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/LookRenderers.h"

namespace Quorvane::Characters::Visual
{

void CharacterPlayerVisual::OnInitialized()
{
    ApplyVisual();
}

void CharacterPlayerVisual::SetVisualMeshData(PlayerVisualData& visualData)
{
    _visualData.Reset(&visualData);
    ApplyVisual();
}

void CharacterPlayerVisual::ApplyVisual()
{
    if (!_visualData)
        return;
    SetMeshData(_hairRenderer.Get(), _visualData->Hair());
    SetMeshData(_bodyRenderer.Get(), _visualData->Body());
    SetMeshData(_clothRenderer.Get(), _visualData->Cloth());
    SetMeshData(_pantsRenderer.Get(), _visualData->Pants());
    if (_cloak)
        _cloak->GetGameObject().SetActive(_visualData != _defaultVisual);
}

Core::Sounds::SoundData* CharacterPlayerVisual::RandomCustomHitSoundOrNull() const
{
    return _visualData ? _visualData->RandomHitSound() : nullptr;
}

Core::Sounds::SoundData* CharacterPlayerVisual::RandomCustomDeathSoundOrNull() const
{
    return _visualData ? _visualData->RandomDeathSound() : nullptr;
}

void CharacterPlayerVisual::SetIsHitMaterial(bool) {}

void CharacterPlayerVisual::SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block)
{
    for (engine::MeshRenderer* renderer :
         {_hairRenderer.Get(), _bodyRenderer.Get(), _clothRenderer.Get(), _pantsRenderer.Get(), _cloak.Get()})
        if (renderer)
            renderer->SetPropertyBlock(block);
}

void CharacterPlayerVisual::Reflect(engine::FieldVisitor& visitor)
{
    CharacterVisual::Reflect(visitor);
    visitor("_visualData", _visualData);
    visitor("_defaultVisual", _defaultVisual);
    visitor("_hairRenderer", _hairRenderer);
    visitor("_bodyRenderer", _bodyRenderer);
    visitor("_clothRenderer", _clothRenderer);
    visitor("_pantsRenderer", _pantsRenderer);
    visitor("_cloak", _cloak);
}

} // namespace Quorvane::Characters::Visual
