#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::Details
{

// A widget that shows one resource kind (its icon and, by kind of drawing, its tier). Owners hold this base and
// the prefab chooses the drawing.
class ResourceIcon : public engine::Component
{
public:
    // Shows the kind and remembers it.
    virtual void SetIconData(WorldResources::WorldResourceType& resourceType) = 0;
    // The kind last shown; null before the first.
    WorldResources::WorldResourceType* ShownResourceType() const { return _resourceType.Get(); }

protected:
    void RememberShownType(WorldResources::WorldResourceType& resourceType);

private:
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
};

} // namespace Quorvane::UI::Details
