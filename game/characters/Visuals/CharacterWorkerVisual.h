#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterVisual.h"

namespace Quorvane::Characters::Visual
{

// The look of workers and squad soldiers: a body and a head from one or two looks; the body's look also gives
// the sounds.
class CharacterWorkerVisual : public CharacterVisual
{
public:
    virtual void SetVisualMeshData(CharacterData& data);
    // The body (and the sounds) from the first look, the head from the second.
    void SetVisualMeshData(CharacterData& bodyData, CharacterData& headData);
    void SetHeadVisual(const Visual::VisualMeshData& headVisual);
    void SetBodyVisual(const Visual::VisualMeshData& bodyVisual);

    CharacterData* VisualMeshData() const { return _visualMeshData.Get(); }
    engine::MeshRenderer* BodyRenderer() const { return _bodyRenderer.Get(); }
    engine::MeshRenderer* HeadRenderer() const { return _headRenderer.Get(); }

    Core::Sounds::SoundData* RandomCustomHitSoundOrNull() const override;
    Core::Sounds::SoundData* RandomCustomDeathSoundOrNull() const override;
    void SetIsHitMaterial(bool isHit) override;
    void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block) override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    engine::Ref<engine::MeshRenderer> _bodyRenderer;
    engine::Ref<engine::MeshRenderer> _headRenderer;
    engine::Ref<CharacterData> _visualMeshData;
    Visual::VisualMeshData _headVisual;
};

} // namespace Quorvane::Characters::Visual
