#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

#include <string>

namespace engine
{
class Text;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI
{
class ResourceIcon;
}

namespace Quorvane::UI::Map::RaidSelection
{

// One reward of a raid row: the resource's icon and its amount. Pooled by the selection window, lent to its
// rows and given back when a row is released.
class RaidRewardIcon final : public engine::Component,
                             public Core::Pools::IInitializable,
                             public Core::Pools::IResetable,
                             public Core::Pools::IReleaseable<RaidRewardIcon>
{
public:
    void Initialize() override {}
    void ResetData() override {}
    void Release() override;
    Core::Pools::ReleasedEvent<RaidRewardIcon>& Released() override { return _released; }

    void SetData(WorldResources::WorldResourceType& resourceType, int amount);
    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    int Amount() const { return _amount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<ResourceIcon> _icon;
    std::string _format = "{0}";
    engine::Ref<engine::Text> _resourcesCountLabel;

    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    int _amount = 0;
    std::string _countText;
    Core::Pools::ReleasedEvent<RaidRewardIcon> _released;
};

} // namespace Quorvane::UI::Map::RaidSelection
