#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"

#include <string>

namespace Quorvane::Characters
{

// A worker-type look, selectable as an opening variant: its movement and speed factors.
class CharacterData : public WorldJobs::StaticOpenVisualData
{
public:
    const std::string& FancyName() const override { return _fancyName; }
    engine::Sprite* Icon() const override { return _icon.Get(); }
    Characters::MovementData* MovementData() const { return _movementData.Get(); }
    CharacterMultipliersStaticData* MultipliersData() const { return _multipliersData.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        WorldJobs::StaticOpenVisualData::Reflect(visitor);
        visitor("_fancyName", _fancyName);
        visitor("_icon", _icon);
        visitor("_movementData", _movementData);
        visitor("_multipliersData", _multipliersData);
    }

private:
    std::string _fancyName = "Fancy Name";
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<Characters::MovementData> _movementData;
    engine::Ref<CharacterMultipliersStaticData> _multipliersData;
};

} // namespace Quorvane::Characters
