#pragma once

#include "engine/core/Ref.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace Quorvane::UI::Details
{

// A resource icon with its tier written out ("Common", "Rare").
class ResourceIconTextTier final : public ResourceIcon
{
public:
    void SetIconData(WorldResources::WorldResourceType& resourceType) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tierLabel;
};

} // namespace Quorvane::UI::Details
