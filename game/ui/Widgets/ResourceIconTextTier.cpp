/*
 * Puts a resource kind's icon on an image and its tier's name in a label. SetIconData hands the
 * kind to the base class first, then fills whichever of the two parts is set, so a missing image
 * does not keep the label from being written.
 */
#include "game/ui/Widgets/ResourceIconTextTier.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/WorldResources/TierData.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::UI::Details
{

void ResourceIconTextTier::SetIconData(WorldResources::WorldResourceType& resourceType)
{
    RememberShownType(resourceType);
    if (engine::Image* icon = _icon.Get())
        icon->SetSprite(resourceType.Icon());
    if (engine::Text* tier = _tierLabel.Get())
        tier->SetText(resourceType.GetTierData().TierName);
}

void ResourceIconTextTier::Reflect(engine::FieldVisitor& visitor)
{
    ResourceIcon::Reflect(visitor);
    visitor("_icon", _icon);
    visitor("_tierLabel", _tierLabel);
}

} // namespace Quorvane::UI::Details
