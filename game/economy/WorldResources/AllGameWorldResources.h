#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/economy/WorldResources/ResourceTier.h"
#include "game/economy/WorldResources/TierData.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <span>
#include <vector>

namespace Quorvane::WorldResources
{

// The catalogue of the game's resource kinds, with the two that code names and the display data of the tiers.
class AllGameWorldResources final : public engine::Asset
{
public:
    WorldResourceType* GoldCoinResource() const { return _goldCoinResource.Get(); }
    // The raid energy.
    WorldResourceType* BreadResource() const { return _breadResource.Get(); }

    // Every kind, in catalogue order.
    std::span<const engine::Ref<WorldResourceType>> AllResourcesAsSpan() const { return _allResources; }
    int ResourceTypesCount() const { return static_cast<int>(_allResources.size()); }
    // Null for an index outside the catalogue.
    WorldResourceType* GetWorldResourceType(int index) const;

    // Copies this catalogue's tiers into the table that GetTierData reads; the project binder calls it once at
    // boot on the game's main catalogue.
    void InitializeTiers() const;
    // The tier's display data; a tier the table doesn't hold reads as empty data.
    static const TierData& GetTierData(ResourceTier tier);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<WorldResourceType> _goldCoinResource;
    engine::Ref<WorldResourceType> _breadResource;
    std::vector<engine::Ref<WorldResourceType>> _allResources;
    std::vector<TierData> _tiers;
};

} // namespace Quorvane::WorldResources
