/*
 * Puts a resource kind's icon on one image and its tier's sprite on a second. The kind goes to the
 * base class first, and either image may be unset without stopping the other.
 */
#include "game/ui/Widgets/ResourceIconImageTier.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "game/economy/WorldResources/TierData.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::UI::Details
{

void ResourceIconImageTier::SetIconData(WorldResources::WorldResourceType& resourceType)
{
    RememberShownType(resourceType);
    if (engine::Image* icon = _icon.Get())
        icon->SetSprite(resourceType.Icon());
    if (engine::Image* tier = _tierIcon.Get())
    {
        engine::Sprite* tierSprite = resourceType.GetTierData().Icon.Get();
        tier->SetSprite(tierSprite);
        // Set both ways, since the same widget can be given a kind without a tier sprite and later
        // one that has it.
        tier->SetEnabled(tierSprite != nullptr);
    }
}

void ResourceIconImageTier::Reflect(engine::FieldVisitor& visitor)
{
    ResourceIcon::Reflect(visitor);
    visitor("_icon", _icon);
    visitor("_tierIcon", _tierIcon);
}

} // namespace Quorvane::UI::Details
