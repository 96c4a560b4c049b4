#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <string>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::WorldJobs
{
class StaticOpenVisualData;
}

namespace Quorvane::WorldJobs::Openers
{
class WorldOpener;
}

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;

// The economy sandbox's show, once the scene has started: the hero's spend point put under him, and items from the
// resource creator laid under the hero and beside him. The bakery's spend zone is an opener's, the first step of the
// scene's progression: once the zone is paid in full the opener is marked opened in the scene scope (unique name +
// "_opened"), its paid counts are removed, the zone hides and, the sandbox having no selection screen, the first
// variant opens at once: the bakery's job. A start that finds it opened keeps the zone hidden and opens the bakery
// again. Every later opener of the progression (the baker's hire) opens its first variant the same way.
//
// The hero prefab carries no spend point of its own: the scene hands him one, placed as a scene object, which this
// step puts under him at its authored offset.
class EconomySandboxBootstrap final : public Core::Bootstrapper
{
public:
    static constexpr const char* OPENED_SAVING_KEY = "_opened";

    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    SpendZones::ResourceSpendZone* SpendZone() const;
    WorldJobs::Openers::WorldOpener* WorldOpener() const { return _worldOpener.Get(); }
    // The scene-scope key the zone's completion is saved under.
    const std::string& OpenedKey() const { return _openedKey; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void AttachSpendPointToPlayer(Characters::Player& player);
    void LayItems(const WorldResources::ResourcesAmountData& items, const engine::Vector3& origin);
    void OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                             const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>& variants);

    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    // The step of the scene's one progression group; its spend zone opens the bakery.
    engine::Ref<WorldJobs::Openers::WorldOpener> _worldOpener;
    // Laid in a row along the depth on the ground under the hero at the start.
    WorldResources::ResourcesAmountData _itemsUnderPlayer;
    // Laid in a row along the depth on the ground at `_itemsBesidePoint`.
    WorldResources::ResourcesAmountData _itemsBeside;
    engine::Ref<engine::Transform> _itemsBesidePoint;
    // Distance between two laid items of a row. [Units: wu] [Limit: >= 0]
    float _laidItemsSpacing = 0.45f;

    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    // `_worldOpener` and every other opener of the scene's progression: each opens its first variant.
    std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>> _answeredOpeners;
    std::string _openedKey;
};

} // namespace Quorvane::Boot
