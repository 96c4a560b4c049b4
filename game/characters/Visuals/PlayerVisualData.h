#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/characters/Visuals/VisualMeshData.h"
#include "game/core/Audio/Sounds/SoundData.h"

#include <vector>

namespace Quorvane::Characters::Visual
{

// One skin of the hero: hair, body, cloth and pants, and the sounds it makes when hit and when it dies.
class PlayerVisualData : public engine::Asset
{
public:
    const VisualMeshData& Hair() const { return _hair; }
    const VisualMeshData& Body() const { return _body; }
    const VisualMeshData& Cloth() const { return _cloth; }
    const VisualMeshData& Pants() const { return _pants; }
    // A random one of the skin's sounds; null when it has none.
    Core::Sounds::SoundData* RandomHitSound() const;
    Core::Sounds::SoundData* RandomDeathSound() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    VisualMeshData _hair;
    VisualMeshData _body;
    VisualMeshData _cloth;
    VisualMeshData _pants;
    std::vector<engine::Ref<Core::Sounds::SoundData>> _customHitSounds;
    std::vector<engine::Ref<Core::Sounds::SoundData>> _customDeathSounds;
};

} // namespace Quorvane::Characters::Visual
