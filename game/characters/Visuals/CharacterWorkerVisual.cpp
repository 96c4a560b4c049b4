#include "game/characters/Visuals/CharacterWorkerVisual.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/LookRenderers.h"

namespace Quorvane::Characters::Visual
{

void CharacterWorkerVisual::OnInitialized()
{
    if (_visualMeshData)
        SetVisualMeshData(*_visualMeshData);
}

void CharacterWorkerVisual::SetVisualMeshData(CharacterData& data)
{
    SetVisualMeshData(data, data);
}

void CharacterWorkerVisual::SetVisualMeshData(CharacterData& bodyData, CharacterData& headData)
{
    _visualMeshData.Reset(&bodyData);
    SetHeadVisual(headData.HeadMeshData());
    SetBodyVisual(bodyData.BodyMeshData());
}

void CharacterWorkerVisual::SetHeadVisual(const Visual::VisualMeshData& headVisual)
{
    _headVisual = headVisual;
    SetMeshData(_headRenderer.Get(), _headVisual);
}

void CharacterWorkerVisual::SetBodyVisual(const Visual::VisualMeshData& bodyVisual)
{
    SetMeshData(_bodyRenderer.Get(), bodyVisual);
}

Core::Sounds::SoundData* CharacterWorkerVisual::RandomCustomHitSoundOrNull() const
{
    return _visualMeshData ? _visualMeshData->RandomHitSound() : nullptr;
}

Core::Sounds::SoundData* CharacterWorkerVisual::RandomCustomDeathSoundOrNull() const
{
    return _visualMeshData ? _visualMeshData->RandomDeathSound() : nullptr;
}

void CharacterWorkerVisual::SetIsHitMaterial(bool isHit)
{
    if (_bodyRenderer && _visualMeshData)
        _bodyRenderer->SetSharedMaterial(_visualMeshData->BodyMeshData().GetHitMaterial(isHit));
    if (_headRenderer)
        _headRenderer->SetSharedMaterial(_headVisual.GetHitMaterial(isHit));
}

void CharacterWorkerVisual::SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block)
{
    if (_bodyRenderer)
        _bodyRenderer->SetPropertyBlock(block);
    if (_headRenderer)
        _headRenderer->SetPropertyBlock(block);
}

void CharacterWorkerVisual::Reflect(engine::FieldVisitor& visitor)
{
    CharacterVisual::Reflect(visitor);
    visitor("_bodyRenderer", _bodyRenderer);
    visitor("_headRenderer", _headRenderer);
    visitor("_visualMeshData", _visualMeshData);
}

} // namespace Quorvane::Characters::Visual
