#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Asset.h"
#include "game/economy/WorldResources/Contracts/OutlineType.h"
#include "game/economy/WorldResources/ResourceTier.h"
#include "game/economy/WorldResources/TierData.h"

#include <string>

namespace Quorvane::WorldResources
{

class WorldResource;

// One kind of resource. Kinds are compared by identity: two kinds are equal only when they are the same asset.
class WorldResourceType final : public engine::Asset
{
public:
    const std::string& FancyName() const { return _fancyName; }
    const std::string& MultipleItemsFancyName() const { return _multipleItemsFancyName; }
    // The kind's part of every save key; unique among the kinds of the game.
    const std::string& ShortNameForSaving() const { return _shortNameForSaving; }
    // The template pooled items of the kind are copied from; null when the designer set none.
    WorldResource* ResourceTemplate() const { return _resourceTemplate.Get(); }
    // Per-kind cap of the persistent inventory. [Limit: >= 0]
    int MaxItemsInStorage() const { return _maxItemsInStorage; }
    int AddToStoragePerCheatUse() const { return _addToStoragePerCheatUse; }
    ResourceTier Tier() const { return _tier; }
    const TierData& GetTierData() const;
    engine::Sprite* Icon() const { return _icon.Get(); }
    // The glow material for Glowing, the default one otherwise; either may be null.
    engine::Material* GetMaterialOutline(OutlineType outlineType) const;
    // The item's local bounds, used to pile items. [Units: wu]
    engine::Bounds MeshBounds() const;

    // Bounds as designers write them: a centre and half sizes. [Units: wu]
    struct BoundsData
    {
        engine::Vector3 center{0.0f};
        engine::Vector3 extents{0.5f};
        void Reflect(engine::FieldVisitor& visitor);
    };

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyName = "New World Resource";
    std::string _multipleItemsFancyName = "New World Resources";
    std::string _shortNameForSaving = "SaveName";
    engine::Ref<WorldResource> _resourceTemplate;
    int _maxItemsInStorage = 100;
    int _addToStoragePerCheatUse = 1;
    ResourceTier _tier = ResourceTier::None;
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::Material> _defaultMaterial;
    engine::Ref<engine::Material> _glowMaterial;
    BoundsData _meshBounds;
};

} // namespace Quorvane::WorldResources
