#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Displayer
{
class PositionDisplayer;
class ScaleDisplayer;
} // namespace Quorvane::Displayer

namespace Quorvane::Combat::Weapons
{

// The arrow lying on a bow: visible or shrunk away, at rest on the bow (shown) or nocked to shoot (hidden).
class BowArrowVisual final : public engine::Component
{
public:
    // Both displayers; a missing one is a configuration error naming the object.
    void Initialize();
    void Show();
    void Hide();
    void HideImmediate();
    void PositionArrowToShoot();
    void PositionArrowToRest();

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Displayer::ScaleDisplayer> _scaleDisplayer;
    engine::Ref<Displayer::PositionDisplayer> _positionDisplayer;
};

} // namespace Quorvane::Combat::Weapons
