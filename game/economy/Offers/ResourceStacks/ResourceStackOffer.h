#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/Offers/FullScreenOfferZone.h"

#include <vector>

namespace engine
{
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::UI::Details
{
class ResourceIcon;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Offers::ResourceStacks
{

// An offer of a stack of one resource: a pile of glowing items that cannot be picked up, a label over it while
// the hero is near, and on claim `_addAmount` units into the inventory over `_totalTimeToAddAllResources`
// (at most one a frame; the inventory's limits apply to each) while icons fly to the HUD.
class ResourceStackOffer : public FullScreenOfferZone
{
public:
    // Icons flown on claim: ceil(multiplier x amount) in single precision, at least one.
    int ResourceIconsCount() const;
    // Null when the designer set none.
    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    // Units offered; content keeps it within the kind's inventory cap, which every add obeys.
    int AddAmount() const { return _addAmount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The inventory and the resource creator must be in the level's services (a configuration error otherwise).
    void OnSelfConstructed() override;
    void OnInitialized() override;
    void ShowDefaultOfferScreen(UI::OfferClaimUI& offerClaimUI) override;
    void ApplyOffer() override;
    void OnDestroy() override;

private:
    engine::Routine AddResources();
    engine::Routine FlyIcons(int iconsCount);
    void OnPlayerNearLabel(Characters::Player& player);
    void OnPlayerLeftLabel(Characters::Player& player);

    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    int _addAmount = 128;
    float _totalTimeToAddAllResources = 1.0f;
    float _resourceIconsCountMultiplier = 0.33f;
    engine::Ref<Core::Sounds::SoundData> _addItemSound;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    engine::Ref<UI::Details::ResourceIcon> _resourceIcon;
    engine::Ref<engine::Text> _resourcesCountLabel;
    std::vector<engine::Ref<Displayer::BaseDisplayer>> _displayers;
    engine::Ref<Triggers::PlayerTrigger> _playerCanvasTrigger;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
};

} // namespace Quorvane::Offers::ResourceStacks
