/*
 * Finds resource kinds by index and keeps one program-wide table of tier data, which
 * InitializeTiers fills and the static GetTierData reads. Until it is filled, tiers read as empty.
 */
#include "game/economy/WorldResources/AllGameWorldResources.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldResources
{

namespace
{
// Display data only, shared by every kind; what it references reads as empty once its assets are gone.
std::vector<TierData>& StaticTiers()
{
    static std::vector<TierData> tiers;
    return tiers;
}
} // namespace

WorldResourceType* AllGameWorldResources::GetWorldResourceType(int index) const
{
    if (index < 0 || index >= ResourceTypesCount())
        return nullptr;
    return _allResources[static_cast<std::size_t>(index)].Get();
}

void AllGameWorldResources::InitializeTiers() const
{
    // Replaces the whole table, so references obtained from GetTierData earlier must not be kept
    // across this call.
    StaticTiers() = _tiers;
}

const TierData& AllGameWorldResources::GetTierData(ResourceTier tier)
{
    static const TierData empty;
    // A negative tier would wrap to a huge index here and fail the bounds check below.
    const auto index = static_cast<std::size_t>(tier);
    const std::vector<TierData>& tiers = StaticTiers();
    return index < tiers.size() ? tiers[index] : empty;
}

void AllGameWorldResources::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_goldCoinResource", _goldCoinResource);
    visitor("_breadResource", _breadResource);
    visitor("_allResources", _allResources);
    visitor("_tiers", _tiers);
}

} // namespace Quorvane::WorldResources
