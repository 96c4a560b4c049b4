#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
class UniqueObjectData;
} // namespace Quorvane::Core::SaveLoad

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::UI::World
{
class WorldSpaceCanvasOverlayUI;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Level::FisherHouse
{

// The spend zone of an endless loop: one demand at a time, replaced by the loop once filled. The paid count is
// the loop's (it is handed in, never read back from the zone's own key), kept one short of the demand so that a
// loaded demand is never already filled.
class EndlessSpendZone final : public engine::Component
{
public:
    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                   WorldResources::IWorldResourceCreator& worldResourceCreator, int storedAmount,
                   const WorldResources::ResourcesAmountData& resourceData);
    // Sets the zone to the demand, shows its ring and panel and forwards its payments. A missing save name or
    // zone is a configuration error.
    void Initialize();
    // The next demand, paid `storedAmount` so far: the panel is built again for it.
    void ChangeResourceToSpend(int storedAmount, const WorldResources::ResourcesAmountData& newResourceData);

    const WorldResources::ResourcesAmountData& CurrentResourceData() const { return _resourceData; }
    // The demand's entry as the zone holds it.
    const SpendZones::SpendData& CurrentSpendData() const { return _currentSpendData; }
    int StoredAmount() const { return _storedAmount; }
    SpendZones::ResourceSpendZone* SpendZone() const { return _spendZone.Get(); }

    // One item taken (when it lands).
    engine::Event<> ResourceSpent;
    // The demand filled, nothing still flying.
    engine::Event<> OnAllResourceSpent;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void PrepareEntry();
    void ApplyOverlay();
    void OnZoneResourceSpent(SpendZones::ResourceSpendZone& zone, WorldResources::WorldResourceType& resourceType);
    void OnZoneAllResourcesSpent(SpendZones::ResourceSpendZone& zone);

    engine::Ref<Core::SaveLoad::UniqueObjectData> _progressionData;
    engine::Ref<SpendZones::ResourceSpendZone> _spendZone;
    engine::Ref<UI::World::WorldSpaceCanvasOverlayUI> _changeCanvasToWorldOverlay;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    SpendZones::SpendData _currentSpendData;
    int _storedAmount = 0;
    WorldResources::ResourcesAmountData _resourceData;
    bool _subscribed = false;
};

} // namespace Quorvane::Level::FisherHouse
