#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/characters/Visuals/DragonVisualData.h"

#include <vector>

namespace Quorvane::Characters::Visual
{

// The dragon's look: one body renderer per skin, shown when its mesh is the skin's, under a parent that grows.
class DragonVisual : public CharacterVisual
{
public:
    // Shows the body renderers whose mesh is the skin's body mesh, hides the others.
    void SetDragonVisual(DragonVisualData& dragonData);
    void SetVisualScale(const engine::Vector3& scale);
    DragonVisualData* DragonData() const { return _dragonData.Get(); }

    void SetIsHitMaterial(bool isHit) override;
    void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block) override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}

private:
    engine::Ref<DragonVisualData> _dragonData;
    std::vector<engine::Ref<engine::MeshRenderer>> _dragonBodyRenderer;
    engine::Ref<engine::Transform> _visualParent;
};

} // namespace Quorvane::Characters::Visual
