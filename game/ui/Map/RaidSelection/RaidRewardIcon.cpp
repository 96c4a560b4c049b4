/*
 * Turns a list of rewards into pooled icons and gives them back. ShowRewards records each icon it
 * takes in the caller's list, and ReleaseAll later needs that same list to return them.
 */
#include "game/ui/Map/RaidSelection/RaidRewardIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"

namespace Quorvane::UI::Map::RaidSelection
{

void RaidRewardIcon::ShowRewards(Pool& pool, const std::vector<WorldResources::ResourcesAmountData>& rewards,
                                 engine::Transform* parent, Shown& shown)
{
    for (const WorldResources::ResourcesAmountData& reward : rewards)
    {
        WorldResources::WorldResourceType* type = reward.ResourceType.Get();
        // Skipped before an icon is taken, so a reward without a type uses up nothing from the
        // pool.
        if (!type)
            continue;
        RaidRewardIcon& icon = pool.GetItem();
        if (parent)
            icon.GetTransform().SetParent(parent, false);
        // A pooled icon may still carry a scale from earlier use, so it is reset each time.
        icon.GetTransform().SetLocalScale(engine::Vector3(1.0f));
        icon.SetData(*type, reward.Amount);
        // Appended without clearing, so icons already in the list stay there and are released
        // together with the new ones.
        shown.emplace_back(&icon);
    }
}

void RaidRewardIcon::ReleaseAll(Shown& shown)
{
    // Goes from last to first, so the icon taken last is returned first. Entries whose icon is
    // gone are skipped, and the emptied list can be filled again.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (RaidRewardIcon* icon = it->Get())
            icon->Release();
    shown.clear();
}

void RaidRewardIcon::Release()
{
    GetGameObject().SetActive(false);
    _released.Raise(*this);
}

void RaidRewardIcon::SetData(WorldResources::WorldResourceType& resourceType, int amount)
{
    // Type and amount are stored even if the icon or label reference is unset; only the matching
    // visual update is skipped.
    _resourceType.Reset(&resourceType);
    _amount = amount;
    if (Details::ResourceIcon* icon = _icon.Get())
        icon->SetIconData(resourceType);
    if (engine::Text* label = _resourcesCountLabel.Get())
    {
        TextFormat::Format(_countText, _format, amount);
        label->SetText(_countText);
    }
}

void RaidRewardIcon::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_icon", _icon);
    visitor("_format", _format);
    visitor("_resourcesCountLabel", _resourcesCountLabel);
}

} // namespace Quorvane::UI::Map::RaidSelection
