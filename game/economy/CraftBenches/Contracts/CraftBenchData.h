#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"

#include <string>

namespace Quorvane::WorldJobs::CraftBenches
{

class CraftingItemData;

// One kind of craft bench: its shown name, the key its saved order is kept under and the item it crafts.
class CraftBenchData final : public engine::Asset
{
public:
    const std::string& FancyName() const { return _fancyName; }
    // Unique per bench across the game: the start of the bench's save keys.
    const std::string& UniqueNameKey() const { return _uniqueNameKey; }
    CraftingItemData* GetCraftingItemData() const { return _craftingItemData.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyName = "Craft Bench Fancy Name";
    std::string _uniqueNameKey = "craft_bench";
    engine::Ref<CraftingItemData> _craftingItemData;
};

} // namespace Quorvane::WorldJobs::CraftBenches
