#pragma once

#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/SerializableMap.h"
#include "game/economy/SpendZones/Contracts/SpendZoneVisualType.h"
#include "game/economy/SpendZones/ZoneVisualData.h"

namespace Quorvane::SpendZones
{

// The spend-zone icon set: per kind of zone, the icons its panel draws.
class SpendZoneVisualsData final : public engine::Asset
{
public:
    // Empty icons for a kind the set does not hold.
    const ZoneVisualData& GetVisual(SpendZoneVisualType visualType) const
    {
        static const ZoneVisualData none;
        const ZoneVisualData* visual = _visuals.Find(visualType);
        return visual ? *visual : none;
    }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_visuals", _visuals);
    }

private:
    engine::SerializableMap<SpendZoneVisualType, ZoneVisualData> _visuals;
};

} // namespace Quorvane::SpendZones
