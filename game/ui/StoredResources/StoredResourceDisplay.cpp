/*
 * Shows one resource kind with its count, and moves such icons between a pool and a reward row.
 * ShowRewards takes an icon per usable reward, fills it through SetData and records it in the
 * caller's list; ReleaseAll walks that list and calls Release, whose event hands the icon back.
 * Later count changes go straight to SetResourcesCount, which rewrites the label and leaves the
 * icon alone.
 */
#include "game/ui/StoredResources/StoredResourceDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Widgets/ResourceIconImageTier.h"

namespace Quorvane::UI::StoredResources
{

namespace
{
// Room for a long designer format and any int, so that counting never grows the buffer.
constexpr std::size_t COUNT_TEXT_CAPACITY = 64;
} // namespace

StoredResourceDisplay::StoredResourceDisplay()
{
    _countText.reserve(COUNT_TEXT_CAPACITY);
}

void StoredResourceDisplay::Initialize()
{
    // The animation is optional, and one that no longer asks for initialisation is left as it is.
    if (GenericAnimations::GenericTransformAnimation* animation = _scaleAnimation.Get())
        if (animation->NeedInitialization())
            animation->Initialize();
}

void StoredResourceDisplay::ShowRewards(Pool& pool, const std::vector<WorldResources::ResourcesAmountData>& rewards,
                                        engine::Transform* parent, Shown& shown)
{
    for (const WorldResources::ResourcesAmountData& reward : rewards)
    {
        WorldResources::WorldResourceType* type = reward.ResourceType.Get();
        // A reward without a kind takes nothing from the pool, so `shown` can gain fewer entries
        // than `rewards` has.
        if (!type)
            continue;
        StoredResourceDisplay& icon = pool.GetItem();
        if (parent)
            icon.GetTransform().SetParent(parent, false);
        // Set on each use, since a pooled icon may still carry the scale its last use left.
        icon.GetTransform().SetLocalScale(engine::Vector3(1.0f));
        icon.SetData(*type, reward.Amount);
        shown.emplace_back(&icon);
    }
}

void StoredResourceDisplay::ReleaseAll(Shown& shown)
{
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (StoredResourceDisplay* icon = it->Get())
            icon->Release();
    // Emptied so that a second call can't release the same icons again.
    shown.clear();
}

void StoredResourceDisplay::Release()
{
    // Switched off before the event, so listeners get a display that is already inactive.
    GetGameObject().SetActive(false);
    _released.Raise(*this);
}

void StoredResourceDisplay::SetData(WorldResources::WorldResourceType& resourceType, int amount)
{
    _resourceType.Reset(&resourceType);
    if (Details::ResourceIconImageTier* icon = _icon.Get())
        icon->SetIconData(resourceType);
    SetResourcesCount(amount);
}

void StoredResourceDisplay::SetResourcesCount(int count)
{
    // Kept even without a label, so that Amount() still reports the latest count.
    _amount = count;
    if (engine::Text* label = _resourcesCountLabel.Get())
    {
        // With the format "x{0}" and a count of 12 the label reads "x12".
        TextFormat::Format(_countText, _format, count);
        label->SetText(_countText);
    }
}

void StoredResourceDisplay::PlayScaleAnimation()
{
    if (GenericAnimations::GenericTransformAnimation* animation = _scaleAnimation.Get())
        animation->Play();
}

engine::Vector2 StoredResourceDisplay::IconPositionInPixelSpace() const
{
    // Falls back to the display's own transform when no icon is set.
    const engine::Transform& icon = _icon ? _icon->GetTransform() : GetTransform();
    const engine::Vector3 position = icon.Position();
    return engine::Vector2{position.x, position.y};
}

void StoredResourceDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_icon", _icon);
    visitor("_format", _format);
    visitor("_resourcesCountLabel", _resourcesCountLabel);
    visitor("_scaleAnimation", _scaleAnimation);
}

} // namespace Quorvane::UI::StoredResources
