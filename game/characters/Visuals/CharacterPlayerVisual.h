#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/characters/Visuals/PlayerVisualData.h"

namespace Quorvane::Characters::Visual
{

// The hero's look: hair, body, cloth and pants from a skin, and a cloak for any skin but the default.
// The hero never changes material on a hit.
class CharacterPlayerVisual : public CharacterVisual
{
public:
    void SetVisualMeshData(PlayerVisualData& visualData);
    PlayerVisualData* VisualData() const { return _visualData.Get(); }

    Core::Sounds::SoundData* RandomCustomHitSoundOrNull() const override;
    Core::Sounds::SoundData* RandomCustomDeathSoundOrNull() const override;
    void SetIsHitMaterial(bool isHit) override;
    void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block) override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    void ApplyVisual();

    engine::Ref<PlayerVisualData> _visualData;
    engine::Ref<PlayerVisualData> _defaultVisual;
    engine::Ref<engine::MeshRenderer> _hairRenderer;
    engine::Ref<engine::MeshRenderer> _bodyRenderer;
    engine::Ref<engine::MeshRenderer> _clothRenderer;
    engine::Ref<engine::MeshRenderer> _pantsRenderer;
    engine::Ref<engine::MeshRenderer> _cloak;
};

} // namespace Quorvane::Characters::Visual
