#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <string_view>

namespace engine
{
class Image;
class RectTransform;
} // namespace engine

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::Tutorial::UI
{

// A frame around another interface rectangle: it takes the target's place and layout, then grows or shrinks by
// a fixed size offset; its displayer shows and hides it.
class RectTransformOutline final : public engine::Component
{
public:
    // Initialises the displayer. A frame without its rectangle or displayer is a configuration error naming the
    // field.
    void Initialize();
    // Moves the frame beside the target (same parent, the target's place in the drawing order, so drawn just
    // under it), with the target's layout and its size plus the offset.
    void AttachTo(engine::RectTransform& target);
    // Gives `rectTransform` the local position, rotation and scale, size, anchors, anchored position and pivot of
    // `copyFrom`.
    static void CopyAndApplyRectTransformData(engine::RectTransform& rectTransform,
                                              const engine::RectTransform& copyFrom);

    Displayer::BaseDisplayer* Displayer() const;
    engine::Image* Outline() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, std::string_view field) const;

    engine::Ref<engine::Image> _outline;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<Displayer::BaseDisplayer> _displayer;
    // Added to the target's size. [Units: canvas units]
    engine::Vector2 _sizeOffset{-20.0f, -20.0f};
};

} // namespace Quorvane::Tutorial::UI
