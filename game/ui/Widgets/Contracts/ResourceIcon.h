#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Image;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::Details
{

// An image that shows one resource kind's icon.
class ResourceIcon : public engine::Component
{
public:
    // Shows the kind's icon in the image (when one is set) and remembers the kind.
    void SetIconData(WorldResources::WorldResourceType& resourceType);
    WorldResources::WorldResourceType* ShownResourceType() const { return _resourceType.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
};

} // namespace Quorvane::UI::Details
