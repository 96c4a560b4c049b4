#include "game/ui/Widgets/Contracts/ResourceIcon.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::UI::Details
{

void ResourceIcon::SetIconData(WorldResources::WorldResourceType& resourceType)
{
    _resourceType.Reset(&resourceType);
    if (engine::Image* image = _icon.Get())
        image->SetSprite(resourceType.Icon());
}

void ResourceIcon::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_icon", _icon);
}

} // namespace Quorvane::UI::Details
