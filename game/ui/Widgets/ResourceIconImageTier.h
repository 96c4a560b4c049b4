#pragma once

#include "engine/core/Ref.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"

namespace engine
{
class Image;
}

namespace Quorvane::UI::Details
{

// A resource icon with its tier as a second image: the badge shows only for kinds whose tier has one.
class ResourceIconImageTier final : public ResourceIcon
{
public:
    void SetIconData(WorldResources::WorldResourceType& resourceType) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _tierIcon;
};

} // namespace Quorvane::UI::Details
