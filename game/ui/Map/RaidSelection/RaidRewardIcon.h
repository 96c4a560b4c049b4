#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

#include <string>
#include <vector>

namespace engine
{
class Text;
class Transform;
} // namespace engine

namespace Quorvane::WorldResources
{
class WorldResourceType;
struct ResourcesAmountData;
} // namespace Quorvane::WorldResources

namespace Quorvane::Pool
{
template <class T> class ComponentStackPool;
}

namespace Quorvane::UI::Details
{
class ResourceIcon;
}

namespace Quorvane::UI::Map::RaidSelection
{

// One reward of a raid: the resource's icon and its amount. Pooled by the selection window, lent to its rows and
// given back when a row is released; the reward screen pools its own.
class RaidRewardIcon final : public engine::Component,
                             public Quorvane::Pool::IInitializable,
                             public Quorvane::Pool::IResetable,
                             public Quorvane::Pool::IReleaseable<RaidRewardIcon>
{
public:
    void Initialize() override {}
    void ResetData() override {}
    void Release() override;
    Quorvane::Pool::ReleasedEvent<RaidRewardIcon>& Released() override { return _released; }

    using Pool = Quorvane::Pool::ComponentStackPool<RaidRewardIcon>;
    using Shown = std::vector<engine::Ref<RaidRewardIcon>>;

    // One icon from the pool per reward with a kind, in order, under `parent` at scale 1, appended to `shown`.
    static void ShowRewards(Pool& pool, const std::vector<WorldResources::ResourcesAmountData>& rewards,
                            engine::Transform* parent, Shown& shown);
    // Gives the shown icons back to their pool, the newest first, and empties the list.
    static void ReleaseAll(Shown& shown);

    void SetData(WorldResources::WorldResourceType& resourceType, int amount);
    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    int Amount() const { return _amount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Details::ResourceIcon> _icon;
    std::string _format = "{0}";
    engine::Ref<engine::Text> _resourcesCountLabel;

    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    int _amount = 0;
    std::string _countText;
    Quorvane::Pool::ReleasedEvent<RaidRewardIcon> _released;
};

} // namespace Quorvane::UI::Map::RaidSelection
