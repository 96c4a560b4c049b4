#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Visuals/VisualMeshData.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"
#include "game/economy/Openers/Contracts/WorkSpeedType.h"

#include <string>
#include <vector>

namespace Quorvane::Characters::Visual
{

class CharacterCape;

// A worker-type look, selectable as an opening variant: body and head meshes, movement and speed factors,
// sounds and an optional cape.
class CharacterData : public WorldJobs::StaticOpenVisualData
{
public:
    const std::string& FancyName() const override { return _fancyName; }
    engine::Sprite* Icon() const override { return _icon.Get(); }
    WorldJobs::WorkSpeedType WorkSpeedType() const { return _workSpeedType; }
    // A text key unique among the looks.
    const std::string& DataName() const { return _dataName; }
    Characters::MovementData* MovementData() const { return _movementData.Get(); }
    CharacterMultipliersStaticData* MultipliersData() const { return _multipliersData.Get(); }
    const VisualMeshData& BodyMeshData() const { return _bodyMesh; }
    const VisualMeshData& HeadMeshData() const { return _headMesh; }
    // The cape to put on a character of this look; null for none.
    CharacterCape* CapeTemplate() const;
    // A random one of the look's sounds; null when it has none.
    Core::Sounds::SoundData* RandomHitSound() const;
    Core::Sounds::SoundData* RandomDeathSound() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    WorldJobs::WorkSpeedType _workSpeedType = WorldJobs::WorkSpeedType::WorkSpeed;
    std::string _fancyName = "Fancy Name";
    engine::Ref<engine::Sprite> _icon;
    std::string _dataName = "data_name";
    engine::Ref<Characters::MovementData> _movementData;
    engine::Ref<CharacterMultipliersStaticData> _multipliersData;
    VisualMeshData _bodyMesh;
    VisualMeshData _headMesh;
    std::vector<engine::Ref<Core::Sounds::SoundData>> _customHitSounds;
    std::vector<engine::Ref<Core::Sounds::SoundData>> _customDeathSounds;
    engine::Ref<CharacterCape> _capeTemplate;
};

} // namespace Quorvane::Characters::Visual
